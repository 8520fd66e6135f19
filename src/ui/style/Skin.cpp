#include "ui/style/Skin.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace skin {
namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// Fusion, with scroll bars 19 pixels wide as the window's layout expects, the group box frame and
// the focus ring drawn here.
class SkinStyle : public QProxyStyle {
public:
    SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent)
            return 19;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Fusion frames a group box with a picture that it reads from Qt's resources by file name; reading
    // it loads every image format plugin (and libjpeg with one of them) at start-up. The same faint
    // frame with cut corners is drawn here in lines, starting below the title's line as Fusion's
    // does; a box with neither title nor check box has only the small margin above its frame.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            drawFocusRing(*option, painter);
            return;
        }
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        constexpr int kTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top = box && !box->isCheckable() && box->title().isEmpty()
                            ? kTopMargin
                            : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, nullptr, nullptr),
                                       option->fontMetrics.height()) +
                                  kTopMargin;
        // The border's pixels: one pixel in from the left and the top, on the right and bottom edges.
        const QRect border = option->rect.adjusted(1, top + 1, 0, 0);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(border.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 0x03));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QColor(0, 0, 0, 0x04));
        painter->drawRect(border.adjusted(1, 1, -2, -2));
        painter->setPen(QColor(0x75, 0x75, 0x75, 0x32));
        painter->drawLine(border.left() + 1, border.top(), border.right() - 1, border.top());
        painter->drawLine(border.left() + 1, border.bottom(), border.right() - 1, border.bottom());
        painter->drawLine(border.left(), border.top() + 1, border.left(), border.bottom() - 1);
        painter->drawLine(border.right(), border.top() + 1, border.right(), border.bottom() - 1);
        painter->restore();
    }

    // Fusion marks a focused button only after a focus change by the keyboard, inside its bevel and
    // not through the focus frame: the button gets the same ring as every other control.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            QStyleOption ring(*option);
            ring.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawFocusRing(ring, painter);
        }
    }

private:
    // Where the focus is, on every control that takes it, however it got there: a solid ring two
    // pixels wide of the accent colour (4.6:1 against the window, 4.2:1 against a button, 5.6:1
    // against the list), or of the selected text's colour (5.6:1) where the ring lies on the
    // selection. Fusion draws a faint ring only after a focus change by the keyboard.
    static void drawFocusRing(const QStyleOption& option, QPainter* painter) {
        const QColor accent = option.palette.color(QPalette::Normal, QPalette::Highlight);
        const QColor onAccent = option.palette.color(QPalette::Normal, QPalette::HighlightedText);
        QColor colour = option.state & State_Selected ? onAccent : accent;
        if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
            focus && focus->backgroundColor.isValid())
            colour = contrast(accent, focus->backgroundColor) >= contrast(onAccent, focus->backgroundColor)
                         ? accent
                         : onAccent;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(colour, 1));
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        painter->drawRect(r);
        if (r.width() > 4 && r.height() > 4)
            painter->drawRect(r.adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

QPalette calmPalette() {
    QPalette p;
    const QColor window(0xee, 0xf1, 0xf4);
    const QColor text(0x1f, 0x29, 0x33);
    const QColor accent(0x3b, 0x6e, 0xa5);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfa));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0xe2, 0xe7, 0xec));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xf4, 0xf6, 0xf8));
    p.setColor(QPalette::Mid, QColor(0xb8, 0xc2, 0xcc));
    p.setColor(QPalette::Dark, QColor(0x8a, 0x96, 0xa3));
    p.setColor(QPalette::Shadow, QColor(0x5a, 0x64, 0x6e));
    const QColor disabledText(0x8a, 0x93, 0x9c);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x9d, 0xb2, 0xc8));
    return p;
}

// Tahoma, the font the window is laid out for. Debian's fonts-wine (which the package recommends)
// installs it in /usr/share/wine/fonts, a folder that fontconfig does not search: the fonts there are
// Wine's stand-ins for Windows fonts and are kept out of every other program's choice. Fontconfig
// therefore cannot find it by name, and this is the one place that pins its path. A Tahoma that
// fontconfig does know comes first; with neither, DejaVu Sans.
const char* const kWineFontFolder = "/usr/share/wine/fonts/";

QString findTahoma() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return QStringLiteral("Tahoma");
    QString family;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = QLatin1String(kWineFontFolder) + QLatin1String(file);
        if (!QFile::exists(path))
            continue;
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
        if (family.isEmpty() && !families.isEmpty())
            family = families.front();
    }
    return family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
}

QFont tahoma(int pixelSize) {
    QFont font(tahomaFamily());
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QString tahomaFamily() {
    static const QString family = findTahoma();
    return family;
}

void applyApplicationSkin(QApplication& app) {
    QApplication::setStyle(new SkinStyle); // the application owns its style
    QApplication::setPalette(calmPalette());
    app.setFont(windowFont());
}

QFont windowFont() {
    return tahoma(11);
}

QFont searchBoxFont() {
    return tahoma(13);
}

} // namespace skin
