#include "ui/platform/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace platform {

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

void showMessage(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, window->windowTitle(), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setAccessibleName(window->windowTitle());
    box.exec();
}

void setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void setApplicationTitle(const QString& title) {
    QCoreApplication::setApplicationName(title);
}

QString applicationTitle() {
    return QCoreApplication::applicationName();
}

void shellOpen(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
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
