// Renders the main window for the documentation: after start-up in each interface, and with the About
// panel open. Usage: glossary-screenshots <output folder>. Runs on any platform, offscreen included.

#include "glossary/ContentModule.h"
#include "product/ProductConfig.h"
#include "ui/TfMain.h"
#include "ui/style/Skin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

bool save(QWidget& window, const QDir& dir, const QString& name) {
    QCoreApplication::processEvents();
    const QPixmap shot = window.grab();
    const QString path = dir.filePath(name);
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

/// Runs the event loop for `ms` milliseconds.
void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Runs the event loop until `window` is exposed on the screen; false after five seconds without.
bool waitForExposed(const QWidget& window) {
    for (int waited = 0; waited < 5000; waited += 20) {
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed())
            return true;
        runEventsFor(20);
    }
    return false;
}

QAbstractButton* button(const QWidget& window, const char* name) {
    return window.findChild<QAbstractButton*>(QLatin1String(name));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    skin::applyApplicationSkin(app);
    const ProductConfig config = thisProduct();
    platform::setApplicationTitle(config.strAppTitle);
    TfMain fMain(config, productContent());
    fMain.show();
    if (!waitForExposed(fMain))
        return 1;
    runEventsFor(50);
    // The start-up About panel is closed as a click on it would close it.
    auto* about = fMain.findChild<QWidget*>(QStringLiteral("pAbout"));
    if (about && about->isVisible())
        QMetaObject::invokeMethod(about, "clicked");

    // The window starts in the desktop's language: the French picture is taken in the French interface.
    button(fMain, "rbIntLang1")->click();
    bool ok = save(fMain, dir, QStringLiteral("window-fr.png"));
    button(fMain, "rbIntLang2")->click();
    ok = save(fMain, dir, QStringLiteral("window-it.png")) && ok;
    button(fMain, "rbIntLang1")->click();
    QMetaObject::invokeMethod(fMain.findChild<QWidget*>(QStringLiteral("imgInfo")), "clicked");
    ok = save(fMain, dir, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}
