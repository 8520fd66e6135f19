#pragma once

#include "ui/widgets/ClickableWidgets.h"

#include <QString>

struct InterfaceTexts;
class QPlainTextEdit;
class QScrollBar;
class QTimer;

/// The About panel (pAbout): the product's title, description, id line, developer label, two pictures
/// and, from 200 pixels below its top edge, the memo with the legal paragraphs. A click on the maker's
/// logo opens the maker's web page; every other click on it, and its timer, ask the window to close it.
class AboutPanel : public ClickPanel {
    Q_OBJECT
public:
    AboutPanel(const QString& makerWebAddress, QWidget* parent);

    static constexpr int kWidth = 328;
    static constexpr int kShortHeight = 190; ///< the memo stays below the visible part
    static constexpr int kTallHeight = 308;
    static constexpr int kMemoTop = 200;
    static constexpr int kMemoWidth = 308;
    static constexpr int kMemoHeight = 98; ///< as designed; fitMemoToWholeLines sets the height shown
    static constexpr int kMemoRoom = kTallHeight - 2 - 4 - kMemoTop; ///< to the frame, less a gap
    static constexpr int kTitlePixelSize = 15; ///< the title's size when it fits at that size

    /// Writes the title in the largest bold size, from kTitlePixelSize down one pixel at a time, at
    /// which it fits its label whole.
    void setTitle(const QString& title);

    /// Writes the interface's texts and what a screen reader says for the panel's controls.
    void retranslate(const InterfaceTexts& texts);
    /// The memo's text exactly as composed, line breaks as CR LF.
    const QString& memoText() const { return m_memoText; }
    /// Centres the panel, `height` high, in a client area of clientSize under a caption that many pixels
    /// high: the caption counts in the window's height as the window manager sees it.
    void place(QSize clientSize, int captionHeight, int height);
    /// Raises and shows the panel; timed, it asks to be closed after ten seconds.
    void open(bool timed);
    /// Hides the panel and stops its timer.
    void dismiss();

Q_SIGNALS:
    /// A click on the panel or its timer asks the window to close it.
    void closeRequested();
    /// The pointer is over the maker's logo.
    void linkHovered();
    /// The pointer is over the panel's own background.
    void backgroundHovered();

protected:
    /// The panel holds the focus while it shows: it then shows the ring every focused control shows.
    void paintEvent(QPaintEvent* event) override;

private:
    void Image2Click();
    void SHOpen(const QString& FileName, const QString& Parameters);
    /// Gives the memo the height of its whole text, or of the whole lines of it that fit in kMemoRoom.
    void fitMemoToWholeLines();

    QString m_makerWebAddress;
    QString m_memoText;
    ClickLabel* lblAboutTitle;
    ClickLabel* lblAboutDesc;
    ClickLabel* lblAboutAppID;
    ClickLabel* lblAboutDevBy;
    SvgImage* Image1;
    SvgImage* Image2;
    QPlainTextEdit* memAboutExtraInfo;
    QScrollBar* scrAbout;
    QTimer* timerAbout;
};
