#pragma once

class QLabel;

// What screen readers read the window by, beyond the names and descriptions of the controls.
//
// Roles: Qt gives a plain widget the role of a client area and a frame the role of a window's border,
// which the accessibility bus (AT-SPI) calls a filler and a frame. A screen reader then takes each
// framed pane for a window of its own, finds it inactive and drops every focus event inside it, and
// never hears the real window become active.
//
// Announcements: Qt 6.4 has no announcement event. A notification that shows is spoken by screen
// readers at once, wherever the focus is, so a label that reports the outcome of a request is given
// that role and said to show each time its report is new.
namespace accessibility {

/// From now on: every top-level window of the program is a frame (window), every pane a panel, the
/// About panel and every label marked with markAnnouncer() a notification. Safe to call more than once.
void installRoles();

/// Makes `label` a notification whose name is its text. Call before it is first read.
void markAnnouncer(QLabel& label);

/// Tells screen readers that `label`, marked with markAnnouncer(), shows its text anew.
void announce(QLabel& label);

} // namespace accessibility
