// A smoke probe for the installed program. Qt loads it into the unmodified program as a generic
// plugin (QT_QPA_GENERIC_PLUGINS=glossarysmokeprobe); it waits for the main window, prints what the
// window shows, closes it as the user would and prints when the program quits. The program itself
// knows nothing of it.

#include <QAbstractItemView>
#include <QApplication>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void report(const QString& line) {
    std::printf("probe: %s\n", qPrintable(line));
    std::fflush(stdout);
}

/// Polls for the shown main window, reports its start-up listing, then closes it.
class SmokeProbe : public QObject {
public:
    SmokeProbe() {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &SmokeProbe::poll);
        m_timer.start();
    }

private:
    void poll() {
        if (!m_watchingQuit) {
            connect(qApp, &QCoreApplication::aboutToQuit, this, [] { report(QStringLiteral("closed")); });
            m_watchingQuit = true;
        }
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("fMain") && w->isVisible())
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
        report(QStringLiteral("window shown: ") + window->windowTitle().trimmed());
        report(QStringLiteral("desktop file name: ") + QGuiApplication::desktopFileName());
        const auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("lvResults"));
        const QAbstractItemModel* model = list != nullptr ? list->model() : nullptr;
        if (model != nullptr && model->rowCount() > 0)
            report(QStringLiteral("rows listed: %1, first: %2")
                       .arg(model->rowCount())
                       .arg(model->index(0, 0).data().toString()));
        else
            report(QStringLiteral("no rows listed"));
        window->close();
    }

    QTimer m_timer;
    int m_polls = 0;
    bool m_watchingQuit = false;
};

} // namespace

class SmokeProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "SmokeProbe.json")

public:
    /// Qt owns the returned object and deletes it when the application ends.
    QObject* create(const QString& key, const QString&) override {
        return key.compare(QLatin1String("glossarysmokeprobe"), Qt::CaseInsensitive) == 0 ? new SmokeProbe
                                                                                          : nullptr;
    }
};

#include "SmokeProbe.moc"
