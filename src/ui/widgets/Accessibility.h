#pragma once

class QAccessibleInterface;
class QLabel;
class QString;
class QWidget;

// What screen readers read the window by, beyond the names and descriptions of the controls.
//
// Roles: Qt gives a plain widget the role of a client area and a frame the role of a window's border,
// which the accessibility bus (AT-SPI) calls a filler and a frame. A screen reader then takes each
// framed pane for a window of its own, finds it inactive and drops every focus event inside it, and
// never hears the real window become active. Each widget that needs another role says so itself
// (setRole), whatever its class is called.
//
// Announcements: Qt 6.4 has no announcement event. A notification that shows is spoken by screen
// readers at once, wherever the focus is, so a label that reports the outcome of a request is given
// that role and said to show each time its report is new.
namespace accessibility {

/// The roles the window's own widgets are read by.
enum class Role {
    Window,       ///< the program's window: a frame
    Pane,         ///< a room of the window that holds controls: a panel
    Notification, ///< read when it shows, wherever the focus is
    Button,       ///< pressed by its press action (the widget must be Pressable)
    Link,         ///< opened by its press action (the widget must be Pressable)
    Picture,      ///< an image that does nothing
};

/// A widget that a screen reader can press: its press action calls press(), as a click does.
class Pressable {
public:
    Pressable() = default;
    virtual ~Pressable() = default;
    Pressable(const Pressable&) = delete;
    Pressable& operator=(const Pressable&) = delete;
    virtual void press() = 0;
};

/// A widget that makes the interface screen readers read it by (a list read as a table, say).
class OwnInterface {
public:
    OwnInterface() = default;
    virtual ~OwnInterface() = default;
    OwnInterface(const OwnInterface&) = delete;
    OwnInterface& operator=(const OwnInterface&) = delete;
    /// A new interface for the widget, which the accessibility framework then owns.
    virtual QAccessibleInterface* createAccessibleInterface() = 0;
};

/// From now on, every widget given a role by setRole or markAnnouncer is read by it, and every
/// OwnInterface by the interface it makes. Safe to call more
/// than once.
void installRoles();

/// Makes `widget` read as `role`, whatever its class. Call before it is first read (its constructor).
void setRole(QWidget& widget, Role role);

/// Makes `label` a notification whose name is its text. Call before it is first read.
void markAnnouncer(QLabel& label);

/// Tells screen readers that `label`, marked with markAnnouncer(), shows its text anew.
void announce(QLabel& label);

/// Has screen readers speak `text` through `label`, marked with markAnnouncer(), without changing what
/// the label shows: the label is read by `text` until its own text changes or the next announce().
void announce(QLabel& label, const QString& text);

} // namespace accessibility
