// A start-up probe. Qt loads it into the unmodified program as a generic plugin
// (QT_QPA_GENERIC_PLUGINS=glossaryfirstpaint): once the first window has painted, and everything that
// paint started has been painted and flushed, it prints one line holding the steady clock's reading in
// nanoseconds and quits the application. The start-up benchmark and the start-up test load it; the
// program itself knows nothing of it.

#include "probes/MainWindowProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMetaObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

/// Watches every event of the application until a window receives its first paint.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The window's children paint in the same pass: the queued call runs after all of it (and,
        // unlike a timer, leaves no object of its own behind when the application quits).
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(
                                          std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

class FirstPaintProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaintProbe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        return probe::createIfNamed<FirstPaintProbe>(key, QLatin1String("glossaryfirstpaint"));
    }
};

#include "FirstPaintProbe.moc"
