// A smoke probe for the installed program. Qt loads it into the unmodified program as a generic
// plugin (QT_QPA_GENERIC_PLUGINS=glossarysmokeprobe); it waits for the main window, prints what the
// window shows, closes it as the user would and prints when the program quits. The program itself
// knows nothing of it.

#include "probes/MainWindowProbe.h"

#include <QAbstractItemView>
#include <QGenericPlugin>
#include <QLabel>

namespace {

using probe::report;

/// Reports the shown main window's title, menu entry, version and start-up listing, then closes the
/// window.
class SmokeProbe : public probe::MainWindowProbe {
public:
    SmokeProbe() : MainWindowProbe(QStringLiteral("closed")) {}

private:
    void shown(QWidget* window) override {
        report(QStringLiteral("window shown: ") + window->windowTitle().trimmed());
        report(QStringLiteral("desktop file name: ") + QGuiApplication::desktopFileName());
        if (const auto* idLine = window->findChild<QLabel*>(QStringLiteral("lblAboutAppID")))
            report(QStringLiteral("about id line: ") + idLine->text());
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
};

} // namespace

class SmokeProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "SmokeProbe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        return probe::createIfNamed<SmokeProbe>(key, QLatin1String("glossarysmokeprobe"));
    }
};

#include "SmokeProbe.moc"
