#pragma once

#include <QAbstractButton>
#include <QLatin1String>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QObject;
class QRadioButton;
class QTimer;
class QWidget;

// Construction of the window's controls: each gets its designed name as object name. What a screen
// reader says comes from the interface texts, which each pane writes in its retranslate, never from
// these identifiers.
namespace controls {

/// Gives the widget its designed name as object name; returns it.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

/// A timer owned by `owner` with the given name and interval, stopped.
QTimer* makeTimer(QObject* owner, const char* name, int interval);

/// An option check box of a group: full group width, 25 pixels high, at `top`. Its handler connects to
/// QCheckBox::toggled, which follows every change of the tick, by the user or by setChecked: the
/// option boxes' handlers run in both cases.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, int top);

/// A radio button; buttons with the same parent form one exclusive group. Its handler connects through
/// whenTicked.
QRadioButton* makeRadio(QWidget* parent, const char* name, const QRect& geometry);

/// Runs `handler` of `receiver` each time `button` becomes ticked, by the user or by setChecked; not
/// when it loses its tick, nor on a click on a button already ticked. A radio button's handler runs
/// when the program ticks it as when the user does.
template <typename Receiver>
void whenTicked(QAbstractButton* button, Receiver* receiver, void (Receiver::*handler)()) {
    QObject::connect(button, &QAbstractButton::toggled, receiver, [receiver, handler](bool ticked) {
        if (ticked)
            (receiver->*handler)();
    });
}

/// One of the three option groups, at `left` in the options panel.
QGroupBox* makeGroup(QWidget* parent, const char* name, int left);

/// What a screen reader says for the control: `name`, or the control's own caption when `name` is
/// empty (so that a changed caption is spoken as it changes), and `description` (empty: none).
void setSpokenText(QWidget* w, const QString& name, const QString& description = {});

void setTop(QWidget* w, int top);
void setHeight(QWidget* w, int height);
void setWidth(QWidget* w, int width);

} // namespace controls
