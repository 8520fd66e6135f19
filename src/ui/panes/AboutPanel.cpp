#include "ui/panes/AboutPanel.h"

#include "product/InterfaceTable.h"
#include "ui/platform/Platform.h"
#include "ui/style/Skin.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ControlFactory.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

ClickLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

AboutPanel::AboutPanel(const QString& makerWebAddress, QWidget* parent)
    : ClickPanel(parent), m_makerWebAddress(makerWebAddress),
      lblAboutTitle(makeLabel(this, "lblAboutTitle", QRect(10, 10, 308, 22))),
      lblAboutDesc(makeLabel(this, "lblAboutDesc", QRect(10, 38, 308, 42))),
      lblAboutAppID(makeLabel(this, "lblAboutAppID", QRect(10, 88, 308, 14))),
      lblAboutDevBy(makeLabel(this, "lblAboutDevBy", QRect(84, 124, 136, 28))),
      Image1(new SvgImage(QStringLiteral(":/images/glossary.svg"), this)),
      Image2(new SvgImage(QStringLiteral(":/images/maker.svg"), this)),
      memAboutExtraInfo(new QPlainTextEdit(this)), scrAbout(memAboutExtraInfo->verticalScrollBar()),
      timerAbout(controls::makeTimer(this, "timerAbout", 10000)) {
    controls::named(this, "pAbout");
    // It lies over the window for a while, the controls under it disabled: as a notification, it is
    // read when it shows.
    accessibility::setRole(*this, accessibility::Role::Notification);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setGeometry(472, 440, kWidth, 313);

    QFont titleFont = skin::windowFont();
    titleFont.setPixelSize(kTitlePixelSize);
    titleFont.setBold(true);
    lblAboutTitle->setFont(titleFont);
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
    // The maker's logo is the link to the maker's web page, for the keyboard as for the mouse. The
    // developer label beside it is read with the maker's name (retranslate), not as its label: screen
    // readers leave a label out of the panel's text, and the link has a name of its own.
    Image2->setRole(accessibility::Role::Link);
    Image2->setToolTip(makerWebAddress);

    memAboutExtraInfo->setObjectName(QStringLiteral("memAboutExtraInfo"));
    memAboutExtraInfo->setGeometry(10, kMemoTop, kMemoWidth, kMemoHeight);
    memAboutExtraInfo->setReadOnly(true);
    memAboutExtraInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAboutExtraInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memAboutExtraInfo->hide(); // until the panel is tall enough to show it (place)
    scrAbout->setObjectName(QStringLiteral("scrAbout"));
    // The panel holds the focus while it shows: keys that no control of it takes go to the window.
    setFocusPolicy(Qt::NoFocus);
    hide();

    // pAboutClick, Image1Click, lblAboutTitleClick, lblAboutDescClick, lblAboutDevByClick,
    // lblAboutAppIDClick and timerAboutTimer ask the window to close the panel; pAboutMouseMove and
    // Image2MouseMove tell it which pointer to show.
    connect(this, &ClickPanel::clicked, this, &AboutPanel::closeRequested);
    connect(this, &ClickPanel::mouseMoved, this, &AboutPanel::backgroundHovered);
    connect(Image1, &SvgImage::clicked, this, &AboutPanel::closeRequested);
    connect(Image2, &SvgImage::clicked, this, &AboutPanel::Image2Click);
    connect(Image2, &SvgImage::mouseMoved, this, &AboutPanel::linkHovered);
    connect(lblAboutTitle, &ClickLabel::clicked, this, &AboutPanel::closeRequested);
    connect(lblAboutDesc, &ClickLabel::clicked, this, &AboutPanel::closeRequested);
    connect(lblAboutDevBy, &ClickLabel::clicked, this, &AboutPanel::closeRequested);
    connect(lblAboutAppID, &ClickLabel::clicked, this, &AboutPanel::closeRequested);
    connect(timerAbout, &QTimer::timeout, this, &AboutPanel::closeRequested);
}

void AboutPanel::retranslate(const InterfaceTexts& texts) {
    const InterfaceTable& T = texts.table;
    setTitle(texts.productTitle);
    lblAboutDesc->setText(texts.description);
    if (texts.freeware) {
        lblAboutDevBy->setText(T.strDevByFreeware);
        m_memoText.clear();
    } else {
        lblAboutDevBy->setText(T.strDevBy);
        m_memoText = T.strTermsOfUse1 + T.strTermsOfUse2 + QStringLiteral("\r\n\r\n");
    }
    m_memoText += T.strWarranty1 + T.strWarranty2;
    QString memo = m_memoText;
    memAboutExtraInfo->setPlainText(memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    fitMemoToWholeLines();
    lblAboutAppID->setText(texts.aboutIdLine);

    // The labels are spoken by their texts, the developer label with the maker's name that its logo
    // shows; the logo is a link named by the maker, and says where it leads.
    using controls::setSpokenText;
    setSpokenText(this, T.strAccAboutPanel, T.strAccAboutPanelDesc);
    for (QWidget* label : {lblAboutTitle, lblAboutDesc, lblAboutAppID})
        setSpokenText(label, QString());
    const QString maker = texts.makerName.isEmpty() ? T.strAccMakerPicture : texts.makerName;
    setSpokenText(lblAboutDevBy, lblAboutDevBy->text() + QLatin1Char(' ') + maker);
    setSpokenText(Image1, T.strAccProductPicture);
    setSpokenText(Image2, maker, T.strAccMakerPicture);
    setSpokenText(memAboutExtraInfo, T.strAccLegalText);
    setSpokenText(scrAbout, T.strAccLegalScroll);
}

void AboutPanel::fitMemoToWholeLines() {
    // The memo shows its lines one under the other from a margin below its top edge. At its designed
    // height the last of them was cut through at the bottom edge. It is made as high as its whole text
    // where that fits in the room under it, and otherwise as high as the whole lines that fit; the
    // scroll bar brings the others.
    QTextDocument* document = memAboutExtraInfo->document();
    const QAbstractTextDocumentLayout* layout = document->documentLayout();
    const int frame = 2 * memAboutExtraInfo->frameWidth();
    const qreal room = kMemoRoom - frame;
    qreal top = document->documentMargin();
    qreal shown = 0; // the bottom of the lowest line that fits in the room
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        const qreal blockHeight = layout->blockBoundingRect(block).height();
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const qreal bottom = top + line.y() + line.height();
            if (bottom <= room)
                shown = bottom;
        }
        top += blockHeight;
    }
    if (shown <= 0)
        return;
    const qreal whole = top + document->documentMargin() <= room ? top + document->documentMargin() : shown;
    controls::setHeight(memAboutExtraInfo, static_cast<int>(std::ceil(whole)) + frame);
}

void AboutPanel::place(QSize clientSize, int captionHeight, int height) {
    const int outerHeight = clientSize.height() + captionHeight;
    setGeometry((clientSize.width() - kWidth) / 2, (outerHeight - height) / 2 - captionHeight, kWidth,
                height);
    // Below the panel's edge the memo could still take the focus and be read, unseen.
    memAboutExtraInfo->setVisible(height > kMemoTop);
}

void AboutPanel::open(bool timed) {
    raise();
    show();
    fitMemoToWholeLines(); // laid out at its width now
    // The controls under the panel are disabled: the panel itself holds the focus, where Tab goes on
    // to its link and its memo, and the keys that they do not take reach the window.
    setFocus(Qt::OtherFocusReason);
    if (timed)
        timerAbout->start();
}

void AboutPanel::paintEvent(QPaintEvent* event) {
    ClickPanel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
}

void AboutPanel::dismiss() {
    timerAbout->stop();
    hide();
}

void AboutPanel::Image2Click() {
    SHOpen(m_makerWebAddress, QString());
}

void AboutPanel::SHOpen(const QString& FileName, const QString& Parameters) {
    Q_UNUSED(Parameters);
    platform::shellOpen(FileName);
}

void AboutPanel::setTitle(const QString& title) {
    // The smallest step is the window font's size: below it the title would read as body text.
    constexpr int kSmallestPixelSize = 11;
    QFont font = lblAboutTitle->font();
    const int room = lblAboutTitle->contentsRect().width();
    int size = kTitlePixelSize;
    for (; size > kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(title) <= room)
            break;
    }
    font.setPixelSize(size);
    lblAboutTitle->setFont(font);
    lblAboutTitle->setText(title);
}
