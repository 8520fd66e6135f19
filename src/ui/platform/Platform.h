#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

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

/// The width a caption needs to show `title` whole beside its icon and buttons: the title in bold, in
/// the wider of the window's font and the desktop's title font, and a caption height per decoration.
int captionRoomFor(const QWidget* window, const QString& title);

/// A modal message with a single OK button, titled with the window's caption and at least as wide as
/// captionRoomFor that caption.
void showMessage(QWidget* window, const QString& text);

/// Replaces the clipboard's content by a plain text.
void setClipboardText(const QString& text);

/// Asks the desktop to open an address with the user's default handler; the outcome is not reported.
void shellOpen(const QString& address);

/// The application's title as the desktop knows it. Kept apart from the window captions: the
/// window system would otherwise append it to every caption, message boxes included.
void setApplicationTitle(const QString& title);

/// The languages the desktop asks programs to speak, most wanted first, as ISO 639-1 codes: those of
/// LANGUAGE, then that of the messages locale (LC_ALL, else LC_MESSAGES, else LANG); read anew at every
/// call. The C locale names none.
QStringList desktopLanguages();

/// Whether the window system lets a window keep itself above the others (Wayland does not).
bool canStayOnTop();

/// Puts the toolkit's own texts (the edit menus of text boxes, the buttons of standard dialogs) in the
/// language of the ISO 639-1 code, from the toolkit's translations installed on the system; English
/// when they are missing. Each call replaces the language of the one before.
void useToolkitLanguage(const QString& languageCode);

/// Makes the window one of a fixed client size whose caption offers no maximise button. Under Wayland,
/// where the compositor decides and Qt holds its sizes within the window's limits, the window gets
/// only a smallest size: it takes the size a compositor gives it while maximised or full screen, its
/// controls staying where they are, and its fixed size again as soon as it is neither. Call it before
/// the window is first shown.
void setFixedWindowSize(QWidget* window, QSize size);

/// The top-left corner of a window's frame of frameSize placed in the screen's available area: centred
/// where it fits; where it is wider or taller than the area, its left or top edge is put on the area's,
/// so that the caption, and the start of the window, stay on the screen and within reach.
QPoint placedFrameTopLeft(const QRect& available, QSize frameSize);

/// Moves the window (not yet shown) to placedFrameTopLeft on its screen, its frame counted as its
/// client area under a caption.
void placeOnScreen(QWidget* window);

/// Height of a window caption under the current style.
int captionHeight(const QWidget* window);

/// Puts the window into the stay-on-top band or takes it out, without moving, resizing or activating it.
void setStayOnTop(QWidget* window, bool onTop);

/// Gives the progress bar the colours of a search through notes (background RGB 211, 211, 211 and bar
/// RGB 210, 105, 30), or its ordinary colours again.
void setSearchProgressColours(QProgressBar* bar, bool searchColours);

} // namespace platform
