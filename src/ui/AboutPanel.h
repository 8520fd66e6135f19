#pragma once

#include "ui/platform/ClickableWidgets.h"

class QPlainTextEdit;
class QScrollBar;

/// The About panel: the product's title, description, id line, developer label, two pictures and, from
/// 200 pixels below its top edge, the memo with the legal paragraphs. Its texts are written by the
/// window's interface loading; every click on it is handled by the window.
class AboutPanel : public ClickPanel {
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent);

    static constexpr int kWidth = 328;
    static constexpr int kShortHeight = 190; ///< the memo stays below the visible part
    static constexpr int kTallHeight = 308;
    static constexpr int kMemoTop = 200;
    static constexpr int kTitlePixelSize = 15; ///< the title's size when it fits at that size

    /// Writes the title in the largest bold size, from kTitlePixelSize down one pixel at a time, at
    /// which it fits its label whole.
    void setTitle(const QString& title);

    ClickLabel* lblAboutTitle;
    ClickLabel* lblAboutDesc;
    ClickLabel* lblAboutAppID;
    ClickLabel* lblAboutDevBy;
    SvgImage* Image1;
    SvgImage* Image2;
    QPlainTextEdit* memAboutExtraInfo;
    QScrollBar* scrAbout;
};
