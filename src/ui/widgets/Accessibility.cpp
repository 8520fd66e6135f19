#include "ui/widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLatin1StringView>
#include <QVariant>

namespace {

constexpr const char* kAnnouncer = "glossaryAnnouncer";

// The panes: rooms of the window, each a panel that holds controls.
bool isPane(const QString& className) {
    for (const char* pane : {"ResultsPane", "SearchRow", "OptionsPanel", "NotesPanel"})
        if (className == QLatin1StringView(pane))
            return true;
    return false;
}

// A label read as a notification: its name is its text unless it was given a name of its own.
class AnnouncerLabel : public QAccessibleWidget {
public:
    explicit AnnouncerLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kAnnouncer).toBool())
        return new AnnouncerLabel(label);
    if (className == QLatin1StringView("TfMain") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (isPane(className))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    // The About panel lies over the window for a while and takes no focus (the controls under it are
    // disabled): as a notification, it is read when it shows.
    if (className == QLatin1StringView("AboutPanel"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

namespace accessibility {

void installRoles() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(roleFactory);
}

void markAnnouncer(QLabel& label) {
    label.setProperty(kAnnouncer, true);
}

void announce(QLabel& label) {
    // Sent whether or not a screen reader listens now: the event costs little and goes nowhere then.
    if (label.text().isEmpty())
        return;
    QAccessibleEvent shown(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace accessibility
