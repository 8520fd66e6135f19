// A probe for the program under a Wayland compositor. Qt loads it into the unmodified program as a
// generic plugin (QT_QPA_GENERIC_PLUGINS=glossarywaylandprobe). Once the main window is shown it asks
// for the window to be maximised, then full screen, then restored, as the caption's buttons do: on the
// native window, so that the widgets learn of each state only from the compositor's answer, as they
// do when the compositor decides it alone. Then it resizes the native window as a compositor's
// configure would. After each step it reports what the window is (and, once, whether the stay-on-top
// option is offered); then it closes the window as the user would. A compositor that finds the window's
// surface at odds with what it configured ends the connection, and the program with it: the reports then stop
// short.

#include "probes/MainWindowProbe.h"

#include <QGenericPlugin>
#include <QWindow>
#include <functional>
#include <vector>

namespace {

using probe::report;

QString sizeText(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

/// The probe's steps, each some time after the one before, so that the compositor's answer to each
/// request arrives and is drawn before the next.
class WaylandProbe : public probe::MainWindowProbe {
public:
    WaylandProbe() : MainWindowProbe(QStringLiteral("quit")) {}

private:
    bool ready(QWidget* window) const override {
        return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
    }

    void shown(QWidget* window) override {
        m_window = window;
        report(QStringLiteral("platform: ") + QGuiApplication::platformName());
        report(QStringLiteral("shown: ") + describe());
        // Wayland lets no client keep its window above the others: the option says so.
        if (const auto* onTop = window->findChild<QWidget*>(QStringLiteral("chkOnTop")))
            report(QStringLiteral("stay on top: ") +
                   (onTop->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")) +
                   QStringLiteral(", ") + onTop->accessibleDescription());
        runSteps();
    }

    QString describe() const {
        // The widget's state is the one the compositor last configured; the native window's is the
        // one last asked for.
        const Qt::WindowStates states = m_window->windowState();
        QString state = QStringLiteral("normal");
        if (states & Qt::WindowFullScreen)
            state = QStringLiteral("full screen");
        else if (states & Qt::WindowMaximized)
            state = QStringLiteral("maximised");
        // Without the customising flag the window system draws its usual buttons, maximise among them.
        const Qt::WindowFlags flags = m_window->windowFlags();
        const bool maximiseOffered =
            flags.testFlag(Qt::WindowMaximizeButtonHint) || !flags.testFlag(Qt::CustomizeWindowHint);
        return QStringLiteral("window %1, panes %2, %3, maximise button %4")
            .arg(sizeText(m_window->windowHandle()->size()), sizeText(m_window->childrenRect().size()), state,
                 maximiseOffered ? QStringLiteral("offered") : QStringLiteral("not offered"));
    }

    void runSteps() {
        const std::vector<std::pair<QString, std::function<void()>>> steps = {
            {QStringLiteral("after maximise"),
             [this] { m_window->windowHandle()->setWindowStates(Qt::WindowMaximized); }},
            {QStringLiteral("after full screen"),
             [this] { m_window->windowHandle()->setWindowStates(Qt::WindowFullScreen); }},
            {QStringLiteral("after restore"),
             [this] { m_window->windowHandle()->setWindowStates(Qt::WindowNoState); }},
            {QStringLiteral("after resize"), [this] { m_window->windowHandle()->resize(900, 600); }},
        };
        int delay = 0;
        for (const auto& [name, request] : steps) {
            QTimer::singleShot(delay += kStepMs, this, request);
            QTimer::singleShot(delay += kStepMs, this,
                               [this, name = name] { report(name + QStringLiteral(": ") + describe()); });
        }
        QTimer::singleShot(delay + kStepMs, this, [this] {
            report(QStringLiteral("closing"));
            m_window->close();
        });
    }

    static constexpr int kStepMs = 700;
    QWidget* m_window = nullptr;
};

} // namespace

class WaylandProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "WaylandProbe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        return probe::createIfNamed<WaylandProbe>(key, QLatin1String("glossarywaylandprobe"));
    }
};

#include "WaylandProbe.moc"
