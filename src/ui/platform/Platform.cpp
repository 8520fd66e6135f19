#include "ui/platform/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>

namespace platform {

namespace {

// What a caption shows besides its title: the window's icon and three buttons, with the gaps.
constexpr int kCaptionDecorations = 5;
// Styles that draw no caption of their own report a small height; window managers draw at least this.
constexpr int kSmallestCaptionHeight = 20;

} // namespace

void startUnlessRunning(QTimer& timer) {
    if (!timer.isActive())
        timer.start();
}

void pumpMessages() {
    QCoreApplication::processEvents();
}

void WaitCursor::set() {
    if (m_set)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_set = true;
}

void WaitCursor::restore() {
    if (!m_set)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_set = false;
}

int captionRoomFor(const QWidget* window, const QString& title) {
    // The window manager draws the caption in its own font, often the desktop's title font and larger
    // than the window's: the title is measured in the wider of the two, bold.
    QFont own = window->font();
    own.setBold(true);
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    desktop.setBold(true);
    const int text =
        std::max(QFontMetrics(own).horizontalAdvance(title), QFontMetrics(desktop).horizontalAdvance(title));
    // The caption's icon and its three buttons, each about a caption high, and the gaps between them.
    const int decorations = kCaptionDecorations * std::max(captionHeight(window), kSmallestCaptionHeight);
    return text + decorations;
}

void showMessage(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, window->windowTitle(), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setAccessibleName(window->windowTitle());
    // A short text would make the box narrower than its title, and the window manager would cut the
    // title in its middle. The box is made at least as wide as the title needs; QMessageBox takes its
    // width from its layout's smallest width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionRoomFor(window, box.windowTitle()), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

void setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void setApplicationTitle(const QString& title) {
    QCoreApplication::setApplicationName(title);
}

void shellOpen(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

namespace {

// "it_IT.UTF-8@euro" gives "it"; "C", "POSIX" and empty give nothing.
QString languageOfLocale(const QString& locale) {
    QString code = locale.section(QLatin1Char('_'), 0, 0)
                       .section(QLatin1Char('.'), 0, 0)
                       .section(QLatin1Char('@'), 0, 0)
                       .toLower();
    if (code.isEmpty() || code == QLatin1String("c") || code == QLatin1String("posix"))
        return {};
    return code;
}

} // namespace

QStringList desktopLanguages() {
    QStringList codes;
    const auto add = [&codes](const QString& locale) {
        const QString code = languageOfLocale(locale);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    };
    for (const QString& locale : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        add(locale);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            add(locale);
            break;
        }
    }
    return codes;
}

bool canStayOnTop() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void useToolkitLanguage(const QString& languageCode) {
    // One translator per language, loaded on first use and kept: switching back and forth between
    // the interfaces reads each file once.
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    static QTranslator* installed = nullptr;
    std::unique_ptr<QTranslator>& translator = loaded[languageCode];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QLocale(languageCode), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translator.reset();
    }
    if (installed == translator.get())
        return;
    if (installed)
        QCoreApplication::removeTranslator(installed);
    installed = translator.get();
    if (installed)
        QCoreApplication::installTranslator(installed);
}

namespace {

// Keeps a window whose size the window system does not hold fixed at its size, except while it is
// maximised or full screen: any other size it is given is undone as soon as the window has taken it.
class FixedSizeKeeper : public QObject {
public:
    FixedSizeKeeper(QWidget* window, QSize size) : QObject(window), m_window(window), m_size(size) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window &&
            (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
            QMetaObject::invokeMethod(this, &FixedSizeKeeper::restoreSize, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void restoreSize() {
        // A resize would also end the full screen state that the compositor gave.
        constexpr Qt::WindowStates kSized = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        if ((m_window->windowState() & kSized) == 0 && m_window->size() != m_size)
            m_window->resize(m_size);
    }

    QWidget* m_window;
    QSize m_size;
};

} // namespace

void setFixedWindowSize(QWidget* window, QSize size) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | (window->windowFlags() & Qt::WindowStaysOnTopHint));
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        window->setFixedSize(size);
        return;
    }
    // Qt's Wayland platform holds every size a compositor configures within the window's smallest and
    // largest sizes, even a maximised one, which the compositor requires exactly: a compositor that
    // maximises the window anyway (a tiling one, a shortcut, a double click on the caption) would see
    // a surface of the fixed size and end the program. So only the smallest size is given; a larger
    // size is taken while maximised or full screen, and undone otherwise.
    window->setMinimumSize(size);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(size);
    new FixedSizeKeeper(window, size); // the window owns it
}

QPoint placedFrameTopLeft(const QRect& available, QSize frameSize) {
    const int x = available.left() + std::max(0, (available.width() - frameSize.width()) / 2);
    const int y = available.top() + std::max(0, (available.height() - frameSize.height()) / 2);
    return {x, y};
}

void placeOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QSize frame(window->width(), window->height() + captionHeight(window));
    window->move(placedFrameTopLeft(screen->availableGeometry(), frame));
}

int captionHeight(const QWidget* window) {
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

void setStayOnTop(QWidget* window, bool onTop) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // QWidget::setWindowFlags would hide the window and show it again, taking its focus away. The
    // widget's flags are changed quietly and the native window is told directly, so the window
    // stays where it is, as it is, and keeps the focus.
    window->overrideWindowFlags(flags);
    if (QWindow* native = window->windowHandle())
        native->setFlags(flags);
}

void setSearchProgressColours(QProgressBar* bar, bool searchColours) {
    if (!searchColours) {
        bar->setPalette(QPalette());
        return;
    }
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Base, QColor(211, 211, 211));
    palette.setColor(QPalette::Window, QColor(211, 211, 211));
    palette.setColor(QPalette::Highlight, QColor(210, 105, 30));
    bar->setPalette(palette);
}

} // namespace platform
