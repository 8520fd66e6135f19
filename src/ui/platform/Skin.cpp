#include "ui/platform/Skin.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace skin {
namespace {

// The scroll bars are 19 pixels wide, as the window's layout expects.
class SkinStyle : public QProxyStyle {
public:
    SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent)
            return 19;
        return QProxyStyle::pixelMetric(metric, option, widget);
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
