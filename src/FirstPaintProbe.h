#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

/// Start-up measurement: when the environment variable GLOSSARY_EXIT_AFTER_FIRST_PAINT is set (only
/// the start-up benchmark sets it), the first paint of the watched window is followed, once all of
/// it has been painted and flushed, by one line on standard output holding the steady clock's reading in
/// nanoseconds, and the application quits. Otherwise it does nothing.
class FirstPaintProbe : public QObject {
public:
    /// Watches `widget` when the variable is set.
    explicit FirstPaintProbe(QObject* widget) {
        if (widget && qEnvironmentVariableIsSet("GLOSSARY_EXIT_AFTER_FIRST_PAINT"))
            widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(
                                          std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};
