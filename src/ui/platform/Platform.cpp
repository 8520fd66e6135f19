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
    const bool wasVisible = window->isVisible();
    const QRect geometry = window->geometry();
    const bool showWithoutActivating = window->testAttribute(Qt::WA_ShowWithoutActivating);
    // Changing a top-level window's flags hides it; it comes back where it was, without taking the focus.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setGeometry(geometry);
    if (wasVisible) {
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, showWithoutActivating);
    }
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

QString cutText(const QString& text, int maxUnits) {
    if (text.size() <= maxUnits)
        return text;
    QString cut = text.left(maxUnits);
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

} // namespace platform
