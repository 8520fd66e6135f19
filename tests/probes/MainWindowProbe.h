// What the probes share that Qt loads into the unmodified program as generic plugins and that act on
// its main window: a report line on standard output, the wait for the window, and the plugin's factory.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace probe {

/// One line "probe: LINE" on standard output, flushed at once: the script reading it may kill the
/// program at any moment after.
inline void report(const QString& line) {
    std::printf("probe: %s\n", qPrintable(line));
    std::fflush(stdout);
}

/// Polls every 50 ms for the program's shown main window ("fMain") that `ready` accepts, and hands it
/// to `shown`. Reports `quitLine` when the application quits. With no such window after ten seconds it
/// reports so and ends the program with status 3.
class MainWindowProbe : public QObject {
public:
    explicit MainWindowProbe(QString quitLine) : m_quitLine(std::move(quitLine)) {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &MainWindowProbe::poll);
        m_timer.start();
    }

protected:
    virtual bool ready(QWidget* /*window*/) const { return true; }
    virtual void shown(QWidget* window) = 0;

private:
    void poll() {
        if (!m_watchingQuit) {
            connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { report(m_quitLine); });
            m_watchingQuit = true;
        }
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("fMain") && w->isVisible() && ready(w))
                window = w;
        if (window == nullptr) {
            if (++m_polls > 200) {
                report(QStringLiteral("no main window shown"));
                m_timer.stop();
                QCoreApplication::exit(3);
            }
            return;
        }
        m_timer.stop();
        shown(window);
    }

    QString m_quitLine;
    QTimer m_timer;
    int m_polls = 0;
    bool m_watchingQuit = false;
};

/// A new `Probe` when Qt asks the plugin for `name` (case aside), as a generic plugin's create() does;
/// Qt owns it and deletes it when the application ends.
template <class Probe> QObject* createIfNamed(const QString& key, QLatin1String name) {
    return key.compare(name, Qt::CaseInsensitive) == 0 ? new Probe : nullptr;
}

} // namespace probe
