#include "ui/widgets/SkinControls.h"

SkinCheckBox::SkinCheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::toggled, this, [this] { Q_EMIT Click(); });
}

SkinRadioButton::SkinRadioButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            Q_EMIT Click();
    });
}
