/*
 * Builds the About panel's children at fixed pixel positions, gives the title a bold shadowed
 * font, and starts the panel hidden at its short height. setTitle then shrinks that font one pixel
 * at a time until the title fits its label's width.
 */
#include "ui/AboutPanel.h"

#include "ui/platform/Skin.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// Labels wrap and sit at their top left by default; the title turns wrapping off afterwards.
ClickLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// scrAbout reads memAboutExtraInfo's scroll bar, so the memo must be declared, and therefore
// built, before it.
AboutPanel::AboutPanel(QWidget* parent)
    : ClickPanel(parent), lblAboutTitle(makeLabel(this, "lblAboutTitle", QRect(10, 10, 308, 22))),
      lblAboutDesc(makeLabel(this, "lblAboutDesc", QRect(10, 38, 308, 42))),
      lblAboutAppID(makeLabel(this, "lblAboutAppID", QRect(10, 88, 308, 14))),
      lblAboutDevBy(makeLabel(this, "lblAboutDevBy", QRect(84, 124, 136, 28))),
      Image1(new SvgImage(QStringLiteral(":/images/glossary.svg"), this)),
      Image2(new SvgImage(QStringLiteral(":/images/maker.svg"), this)),
      memAboutExtraInfo(new QPlainTextEdit(this)), scrAbout(memAboutExtraInfo->verticalScrollBar()) {
    setObjectName(QStringLiteral("pAbout"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    // At 190 pixels high the memo, whose top is at 200, lies outside the panel.
    resize(kWidth, kShortHeight);

    QFont titleFont = skin::windowFont();
    titleFont.setPixelSize(kTitlePixelSize);
    titleFont.setBold(true);
    lblAboutTitle->setFont(titleFont);
    // On one line, so that setTitle's width test alone decides the size.
    lblAboutTitle->setWordWrap(false);
    auto* shadow = new QGraphicsDropShadowEffect(lblAboutTitle);
    shadow->setOffset(1.0, 1.0);
    shadow->setBlurRadius(2.0);
    shadow->setColor(QColor(0, 0, 0, 90));
    lblAboutTitle->setGraphicsEffect(shadow); // the label takes ownership

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 110, 64, 64);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(226, 120, 88, 36);

    memAboutExtraInfo->setObjectName(QStringLiteral("memAboutExtraInfo"));
    memAboutExtraInfo->setGeometry(10, kMemoTop, 308, 98);
    memAboutExtraInfo->setReadOnly(true);
    memAboutExtraInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAboutExtraInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrAbout->setObjectName(QStringLiteral("scrAbout"));
    hide();
}

void AboutPanel::setTitle(const QString& title) {
    // The smallest step is the window font's size: below it the title would read as body text.
    constexpr int kSmallestPixelSize = 11;
    QFont font = lblAboutTitle->font();
    // The label's width less its margins.
    const int room = lblAboutTitle->contentsRect().width();
    int size = kTitlePixelSize;
    // Sizes 15 down to 12 are measured in turn. A title 320 pixels wide at 15 and 280 at 14, in
    // 300 pixels of room, stops at 14. If none fits, the loop ends at 11, which is set without
    // being measured.
    for (; size > kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(title) <= room)
            break;
    }
    font.setPixelSize(size);
    lblAboutTitle->setFont(font);
    lblAboutTitle->setText(title);
}
