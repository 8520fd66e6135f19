#include "ui/widgets/ControlFactory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace controls {

QTimer* makeTimer(QObject* owner, const char* name, int interval) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    return timer;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, int top) {
    auto* box = named(new QCheckBox(parent), name);
    box->setGeometry(1, top, 148, 25);
    return box;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const QRect& geometry) {
    auto* button = named(new QRadioButton(parent), name);
    button->setGeometry(geometry);
    return button;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, int left) {
    auto* group = named(new QGroupBox(parent), name);
    group->setGeometry(left, 10, 152, 91);
    return group;
}

void setSpokenText(QWidget* w, const QString& name, const QString& description) {
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

void setTop(QWidget* w, int top) {
    w->move(w->x(), top);
}
void setHeight(QWidget* w, int height) {
    w->resize(w->width(), height);
}
void setWidth(QWidget* w, int width) {
    w->resize(width, w->height());
}

} // namespace controls
