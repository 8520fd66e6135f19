#include "ui/widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace {

// The role a widget asked for, as an int of accessibility::Role; absent for every other widget.
constexpr const char* kRole = "glossaryAccessibleRole";
constexpr const char* kAnnouncer = "glossaryAnnouncer";
// What an announcer says instead of its text, and the text it showed when it was asked to.
constexpr const char* kSpoken = "glossarySpoken";
constexpr const char* kSpokenOver = "glossarySpokenOver";

// A label read as a notification: its name is its text unless it was given a name of its own, or
// asked to say something else while its text stays as it was.
class AnnouncerLabel : public QAccessibleWidget {
public:
    explicit AnnouncerLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        const QVariant spoken = label->property(kSpoken);
        const bool saying = spoken.isValid() && label->property(kSpokenOver).toString() == label->text();
        // What the label's description says of its own text does not fit what it says instead.
        if (t == QAccessible::Description && saying)
            return {};
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        return saying ? spoken.toString() : label->text();
    }
};

// A button or a link of our own drawing: pressed by a screen reader as by a click.
class PressableWidget : public QAccessibleWidget {
public:
    PressableWidget(QWidget* widget, QAccessible::Role role, accessibility::Pressable* pressable)
        : QAccessibleWidget(widget, role), m_pressable(pressable) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && widget()->isEnabled())
            m_pressable->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Link)
            s.linked = true;
        return s;
    }

private:
    accessibility::Pressable* m_pressable;
};

QAccessibleInterface* roleFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kAnnouncer).toBool())
        return new AnnouncerLabel(label);
    if (auto* own = dynamic_cast<accessibility::OwnInterface*>(widget))
        return own->createAccessibleInterface();
    const QVariant asked = widget->property(kRole);
    if (!asked.isValid())
        return nullptr;
    using accessibility::Role;
    switch (static_cast<Role>(asked.toInt())) {
    case Role::Window:
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    case Role::Pane:
        return new QAccessibleWidget(widget, QAccessible::Pane);
    case Role::Notification:
        return new QAccessibleWidget(widget, QAccessible::Notification);
    case Role::Picture:
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    case Role::Button:
    case Role::Link:
        if (auto* pressable = dynamic_cast<accessibility::Pressable*>(widget)) {
            const bool link = static_cast<Role>(asked.toInt()) == Role::Link;
            return new PressableWidget(widget, link ? QAccessible::Link : QAccessible::Button, pressable);
        }
        return nullptr;
    }
    return nullptr;
}

void nameChanged(QLabel& label) {
    QAccessibleEvent changed(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

namespace accessibility {

void installRoles() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(roleFactory);
}

void setRole(QWidget& widget, Role role) {
    widget.setProperty(kRole, static_cast<int>(role));
}

void markAnnouncer(QLabel& label) {
    label.setProperty(kAnnouncer, true);
}

void announce(QLabel& label) {
    // Sent whether or not a screen reader listens now: the event costs little and goes nowhere then.
    if (label.property(kSpoken).isValid()) {
        label.setProperty(kSpoken, QVariant());
        nameChanged(label);
    }
    if (label.text().isEmpty())
        return;
    QAccessibleEvent shown(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void announce(QLabel& label, const QString& text) {
    if (text.isEmpty())
        return;
    label.setProperty(kSpoken, text);
    label.setProperty(kSpokenOver, label.text());
    // Screen readers keep the names they have read until they are told that one changed.
    nameChanged(label);
    QAccessibleEvent shown(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace accessibility
