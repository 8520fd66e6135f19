#pragma once

#include <QString>

class QProgressBar;
class QTimer;
class QWidget;

// The few services of the desktop that the window uses, each in the form its handlers expect.
namespace platform {

/// Starts a timer unless it is already running: a running timer is never restarted or postponed.
void startUnlessRunning(QTimer& timer);

/// Handles the window events that are waiting, then returns.
void pumpMessages();

/// The application-wide hourglass. set() and restore() may be called any number of times in any
/// order: the shape is either the hourglass or the default, never a stack of them.
class WaitCursor {
public:
    WaitCursor() = default;
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void set();
    void restore();

private:
    bool m_set = false;
};

/// A modal message with a single OK button, titled with the window's caption.
void showMessage(QWidget* window, const QString& text);

/// Replaces the clipboard's content by a plain text.
void setClipboardText(const QString& text);

/// Asks the desktop to open an address with the user's default handler; the outcome is not reported.
void shellOpen(const QString& address);

/// The application's title as the desktop knows it. Kept apart from the window captions: the
/// window system would otherwise append it to every caption, message boxes included.
void setApplicationTitle(const QString& title);
QString applicationTitle();

/// Height of a window caption under the current style.
int captionHeight(const QWidget* window);

/// Puts the window into the stay-on-top band or takes it out, without moving, resizing or activating it.
void setStayOnTop(QWidget* window, bool onTop);

/// Gives the progress bar the colours of a search through notes (background RGB 211, 211, 211 and bar
/// RGB 210, 105, 30), or its ordinary colours again.
void setSearchProgressColours(QProgressBar* bar, bool searchColours);

} // namespace platform
