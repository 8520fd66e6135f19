#pragma once

#include <QCheckBox>
#include <QRadioButton>

/// A check box whose Click signal follows every change of its ticked state, whether the user clicks it
/// or the program calls setChecked: the handlers of the option boxes rely on running in both cases.
class SkinCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit SkinCheckBox(QWidget* parent);

Q_SIGNALS:
    /// The ticked state has just changed (by the user or by setChecked).
    void Click();
};

/// A radio button whose Click signal runs when it becomes ticked, by the user or by setChecked. A click
/// on a button that is already ticked raises nothing, and a button losing its tick raises nothing.
/// Buttons with the same parent form one exclusive group.
class SkinRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit SkinRadioButton(QWidget* parent);

Q_SIGNALS:
    /// This button has just become the ticked one of its group.
    void Click();
};
