#pragma once

#include <QLatin1String>
#include <QRect>
#include <QString>

class QGroupBox;
class QObject;
class QTimer;
class QWidget;
class SkinCheckBox;
class SkinRadioButton;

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

/// An option check box of a group: full group width, 25 pixels high, at `top`.
SkinCheckBox* makeCheckBox(QWidget* parent, const char* name, int top);

SkinRadioButton* makeRadio(QWidget* parent, const char* name, const QRect& geometry);

/// One of the three option groups, at `left` in the options panel.
QGroupBox* makeGroup(QWidget* parent, const char* name, int left);

/// What a screen reader says for the control: `name`, or the control's own caption when `name` is
/// empty (so that a changed caption is spoken as it changes), and `description` (empty: none).
void setSpokenText(QWidget* w, const QString& name, const QString& description = {});

void setTop(QWidget* w, int top);
void setHeight(QWidget* w, int height);
void setWidth(QWidget* w, int width);

} // namespace controls
