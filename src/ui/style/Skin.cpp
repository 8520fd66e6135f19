#include "ui/style/Skin.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace skin {
namespace {

// The key of a drawn control in the pixmap cache: the element, then every option field that the
// drawing reads, the painter's font and the device's pixel ratio.
class DrawKey {
public:
    DrawKey(char element, int part, const QStyleOption& option, const QPainter& painter,
            const QString& fontKey) {
        m_key.reserve(160);
        m_key += QLatin1String("skin:");
        m_key += QLatin1Char(element);
        add(part).add(option.rect.width()).add(option.rect.height()).add(int(option.state));
        add(int(option.direction)).add(option.palette.cacheKey());
        add(qRound(painter.device()->devicePixelRatioF() * 100));
        m_key += fontKey;
    }
    DrawKey& add(qint64 value) {
        m_key += QLatin1Char('|');
        m_key += QString::number(value);
        return *this;
    }
    DrawKey& add(const QString& text) {
        m_key += QLatin1Char('|');
        m_key += QString::number(text.size());
        m_key += QLatin1Char(':');
        m_key += text;
        return *this;
    }
    const QString& text() const { return m_key; }

private:
    QString m_key;
};

// The tallest band copied at once. The raster engine hands a copy of about a hundred rows or more to
// its thread pool, whose wake-ups cost more than copying a control's few rows.
constexpr int kBand = 64;

// The parts of a drawn image that hold any pixel, as rectangles of whole tiles in device pixels:
// rows whose tiles are covered alike make one band, at most kBand rows high. A frame or a group box
// is mostly empty inside, and blending its empty middle on every paint cost more than drawing it.

QList<QRect> paintedParts(const QImage& image) {
    const int width = image.width();
    const int tile = std::max(16, (width + 63) / 64);
    // A premultiplied pixel is all zero bits exactly when it is fully transparent.
    const auto tilesOfRow = [&](int y) {
        quint64 mask = 0;
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int t = 0, left = 0; left < width; ++t, left += tile) {
            const int right = std::min(width, left + tile);
            QRgb any = 0;
            for (int x = left; x < right; ++x)
                any |= pixel[x];
            if (any != 0)
                mask |= quint64(1) << t;
        }
        return mask;
    };
    QList<QRect> parts;
    const auto addBand = [&](quint64 mask, int top, int rows) {
        for (int t = 0; t < 64 && (mask >> t) != 0;) {
            if (!(mask >> t & 1)) {
                ++t;
                continue;
            }
            const int first = t;
            while (t < 64 && (mask >> t & 1))
                ++t;
            const int left = first * tile;
            parts.append(QRect(left, top, std::min(width, t * tile) - left, rows));
        }
    };
    quint64 bandMask = 0;
    int bandTop = 0;
    for (int y = 0; y < image.height(); ++y) {
        const quint64 mask = tilesOfRow(y);
        if (mask != bandMask || y - bandTop == kBand) {
            addBand(bandMask, bandTop, y - bandTop);
            bandMask = mask;
            bandTop = y;
        }
    }
    addBand(bandMask, bandTop, image.height() - bandTop);
    return parts;
}

// Controls as drawn once, by key: the pixmap and its painted parts. A control whose look has not
// changed since it was last drawn costs a copy of its painted parts. The window is repainted whole
// when its controls are disabled and enabled around a search; the frames, titles and indicators
// drawn anew each time were most of that repaint's cost.
class DrawingCache {
public:
    /// Draws the way `draw` would at the option's rectangle, through the cache.
    template <class Draw>
    void draw(const DrawKey& key, const QStyleOption& option, QPainter* painter, Draw paint) {
        const QRect& r = option.rect;
        constexpr int kLargest = 1024;
        if (r.isEmpty() || r.width() > kLargest || r.height() > kLargest || !painter->device()) {
            paint(painter);
            return;
        }
        auto it = m_drawn.find(key.text());
        if (it == m_drawn.end()) {
            if (m_drawn.size() >= kMostEntries)
                m_drawn.clear();
            it = m_drawn.insert(key.text(), drawOnce(r, painter, paint));
        } else if (!it->partsFound) {
            // Found on the second use: a look drawn only once, as most are at start-up, is never
            // searched for its painted parts.
            it->parts = paintedParts(it->pixmap.toImage());
            it->partsFound = true;
        }
        const qreal ratio = it->pixmap.devicePixelRatio();
        for (const QRect& part : it->parts)
            painter->drawPixmap(QRectF(r.x() + part.x() / ratio, r.y() + part.y() / ratio,
                                       part.width() / ratio, part.height() / ratio),
                                it->pixmap, QRectF(part));
    }

private:
    struct Drawn {
        QPixmap pixmap;
        QList<QRect> parts;      ///< in the pixmap's device pixels
        bool partsFound = false; ///< false while `parts` are the whole picture in bands
    };
    // Enough for every control of the window in each of its states; a window that needs more starts
    // the cache afresh.
    static constexpr qsizetype kMostEntries = 512;

    template <class Draw> static Drawn drawOnce(const QRect& r, const QPainter* painter, Draw paint) {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QImage image(r.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(painter->font());
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setRenderHints(painter->renderHints());
        p.setLayoutDirection(painter->layoutDirection());
        p.translate(-r.topLeft());
        paint(&p);
        p.end();
        QList<QRect> bands;
        for (int y = 0; y < image.height(); y += kBand)
            bands.append(QRect(0, y, image.width(), std::min(kBand, image.height() - y)));
        return {QPixmap::fromImage(std::move(image)), bands};
    }

    QHash<QString, Drawn> m_drawn;
};

double luminance(const QColor& c);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// Fusion, with scroll bars 19 pixels wide as the window's layout expects, and the controls that do
// not change while the window is used drawn through the pixmap cache.
class SkinStyle : public QProxyStyle {
public:
    SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

private:
    // QFont::key() builds its text anew on every call; the window draws with a handful of fonts.
    const QString& fontKey(const QFont& font) const {
        for (const auto& [seen, key] : m_fontKeys)
            if (!key.isEmpty() && seen == font)
                return key;
        auto& slot = m_fontKeys[m_nextFontKey++ % m_fontKeys.size()];
        slot = {font, font.key()};
        return slot.second;
    }

    DrawKey frameKey(char tag, int element, const QStyleOptionFrame& frame, const QPainter& painter) const {
        DrawKey key(tag, element, frame, painter, fontKey(painter.font()));
        key.add(frame.lineWidth).add(frame.midLineWidth).add(frame.features).add(frame.frameShape);
        return key;
    }

    // Fusion frames a group box with a picture from Qt's resources, which it reads by file name. The
    // image reader then loads every image format plugin (and libjpeg with one of them) to ask whether
    // it reads PNG, before it tries its own PNG reader: a cost paid at start-up, for nothing. The same
    // picture is read here by the built-in PNG reader alone, and drawn where Fusion draws it. Empty if
    // the resource is missing, in which case Fusion draws the frame itself.
    const QPixmap& groupBoxFrame() const {
        if (!m_groupBoxFrameRead) {
            m_groupBoxFrameRead = true;
            QImageReader reader(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
            reader.setAutoDetectImageFormat(false);
            m_groupBoxFrame = QPixmap::fromImage(reader.read());
        }
        return m_groupBoxFrame;
    }

    // The frame starts below the title's line, as in Fusion; a box with neither title nor check box
    // has only the small margin above its frame.
    void drawGroupBoxFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) const {
        constexpr int kTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top =
            box && !box->isCheckable() && box->title().isEmpty()
                ? kTopMargin
                : std::max(QProxyStyle::pixelMetric(PM_ExclusiveIndicatorHeight, nullptr, nullptr),
                           option.fontMetrics.height()) +
                      kTopMargin;
        qDrawBorderPixmap(painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame());
    }

    mutable std::array<std::pair<QFont, QString>, 4> m_fontKeys;
    mutable DrawingCache m_cache;
    mutable size_t m_nextFontKey = 0;
    mutable QPixmap m_groupBoxFrame;
    mutable bool m_groupBoxFrameRead = false;

public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent)
            return 19;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar) {
            if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                DrawKey key('s', 0, *bar, *painter, fontKey(painter->font()));
                key.add(bar->subControls).add(bar->activeSubControls).add(bar->orientation);
                key.add(bar->minimum).add(bar->maximum).add(bar->sliderPosition).add(bar->sliderValue);
                key.add(bar->singleStep).add(bar->pageStep).add(bar->upsideDown);
                m_cache.draw(key, *bar, painter, [&](QPainter* p) {
                    QProxyStyle::drawComplexControl(control, option, p, widget);
                });
                return;
            }
        }
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        DrawKey key('g', 0, *box, *painter, fontKey(painter->font()));
        key.add(box->subControls).add(box->activeSubControls).add(box->features).add(box->textAlignment);
        key.add(box->textColor.rgba()).add(box->lineWidth).add(box->midLineWidth).add(box->text);
        m_cache.draw(key, *box, painter,
                     [&](QPainter* p) { QProxyStyle::drawComplexControl(control, option, p, widget); });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_CheckBox || element == CE_RadioButton || element == CE_PushButton) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                DrawKey key('b', element, *button, *painter, fontKey(painter->font()));
                key.add(button->features).add(button->icon.cacheKey()).add(button->iconSize.width());
                key.add(button->iconSize.height()).add(button->text);
                m_cache.draw(key, *button, painter,
                             [&](QPainter* p) { QProxyStyle::drawControl(element, option, p, widget); });
                return;
            }
        }
        if (element == CE_ShapedFrame) {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (frame && frame->frameShape != QFrame::NoFrame) {
                const DrawKey key = frameKey('f', element, *frame, *painter);
                m_cache.draw(key, *frame, painter,
                             [&](QPainter* p) { QProxyStyle::drawControl(element, option, p, widget); });
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit) {
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                const DrawKey key = frameKey('p', element, *frame, *painter);
                m_cache.draw(key, *frame, painter,
                             [&](QPainter* p) { QProxyStyle::drawPrimitive(element, option, p, widget); });
                return;
            }
        }
        if (element == PE_FrameGroupBox && !groupBoxFrame().isNull()) {
            drawGroupBoxFrame(*option, painter, widget);
            return;
        }
        if (element == PE_FrameFocusRect) {
            drawFocusRing(*option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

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

double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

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

QString loadFonts() {
    const QString dir = QStringLiteral("/usr/share/wine/fonts/");
    QString family;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = dir + QLatin1String(file);
        if (!QFile::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty())
            family = families.front();
    }
    if (family.isEmpty())
        family = QFontDatabase::families().contains(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                              : QStringLiteral("DejaVu Sans");
    return family;
}

QFont tahoma(int pixelSize) {
    QFont font(tahomaFamily());
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QString tahomaFamily() {
    static const QString family = loadFonts();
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
