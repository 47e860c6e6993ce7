#include "qt_accessibility.h"

#include "clickable_panel.h"
#include "qt_controls.h"
#include "qt_window.h"

#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <utility>

namespace {

// Marks a box as an alert, and notes whether Qt has announced its showing
// since the box's text was last set.
class AlertWatch : public QObject {
public:
    explicit AlertWatch(QLineEdit& box) : QObject(&box) { box.installEventFilter(this); }

    bool shownSinceText = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A window coming back from the task bar does not show its message anew.
        if (event->type() == QEvent::Show && !event->spontaneous())
            shownSinceText = true;
        else if (event->type() == QEvent::Hide)
            shownSinceText = false;
        return false;
    }
};

// Qt's bridge to the accessibility bus tells of a control shown or hidden
// through its "showing" state alone, though its "visible" changes with it. A
// client that keeps what it has read (libatspi does, for Orca) goes on
// holding the "visible" it read while the control was hidden, and Orca's
// flat review passes over a control that is not both: the plot shown again
// after a message, or the message after a plot, could no longer be found.
// This tells the bus of "visible" as well, on the bridge's own connection
// (named "a11y") and on the path the bridge gives the control's interface.
class VisibilityNotice : public QObject {
public:
    explicit VisibilityNotice(QWidget& control) : QObject(&control) { control.installEventFilter(this); }

protected:
    bool eventFilter(QObject* control, QEvent* event) override
    {
        // A window coming back from the task bar shows nothing anew.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous())
            tell(*static_cast<QWidget*>(control), event->type() == QEvent::Show);
        return false;
    }

private:
    static void tell(QWidget& control, bool visible)
    {
        QDBusConnection bus(QStringLiteral("a11y"));
        QAccessibleInterface* const interface = QAccessible::queryAccessibleInterface(&control);
        if (!bus.isConnected() || !interface)
            return;
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(interface)),
            QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
        QDBusArgument application; // the program's root object, which sends it
        application.beginStructure();
        application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
        application.endStructure();
        signal << QStringLiteral("visible") << (visible ? 1 : 0) << 0 << QVariant::fromValue(QDBusVariant(0))
               << QVariant::fromValue(application);
        bus.send(signal);
    }
};

// The helper of type T that `control` owns, if any. (The helpers have no
// meta-object of their own, so Qt's findChild cannot tell them apart.)
template <class T>
T* helperOf(const QObject& control)
{
    for (QObject* child : control.children())
        if (auto* helper = dynamic_cast<T*>(child))
            return helper;
    return nullptr;
}

AlertWatch* alertWatchOf(const QObject& box) { return helperOf<AlertWatch>(box); }

// The base of every interface this front end makes, which tells them from Qt's.
class OwnInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

class PanelInterface : public OwnInterface {
public:
    explicit PanelInterface(QtPanel* panel) : OwnInterface(panel, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && panel()->accessibleName().isEmpty())
            return panel()->text();
        return OwnInterface::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        // A click reaches a panel only while it can be seen and used.
        QMetaObject::invokeMethod(
            panel(),
            [target = panel()] {
                if (target->isVisible() && target->isEnabled())
                    target->panel().press();
            },
            Qt::QueuedConnection);
    }

private:
    QtPanel* panel() const { return static_cast<QtPanel*>(widget()); }
};

class ImageInterface : public OwnInterface {
public:
    explicit ImageInterface(QtImage* image) : OwnInterface(image) {}

    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
};

// The alert's text is the box's, offered for reading only: the box keeps its
// keyboard behaviour, but assistive technology treats it as a message. It is
// a notification on the bus, as browsers make an ARIA alert: Orca speaks a
// notification as it becomes showing, and an alert of a program's window
// not at all.
class AlertInterface : public OwnInterface, public QAccessibleTextInterface {
public:
    explicit AlertInterface(QLineEdit* box) : OwnInterface(box, QAccessible::Notification) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return OwnInterface::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description || kind == QAccessible::Value)
            return box()->text();
        return OwnInterface::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int) override { box()->deselect(); }

    // The box is one short line: no character has a place of its own to report.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

// The front end's widgets that have an interface of their own.
enum class OwnKind { none, window, panel, image, alert };

OwnKind ownKindOf(QObject* object)
{
    if (dynamic_cast<QtWindow*>(object))
        return OwnKind::window;
    if (dynamic_cast<QtPanel*>(object))
        return OwnKind::panel;
    if (dynamic_cast<QtImage*>(object))
        return OwnKind::image;
    if (qobject_cast<QLineEdit*>(object) && alertWatchOf(*object))
        return OwnKind::alert;
    return OwnKind::none;
}

// Qt asks once for each class from the object's own up its bases: the
// answer belongs to the first question.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(object->metaObject()->className()))
        return nullptr;
    switch (ownKindOf(object)) {
    case OwnKind::window:
        return new OwnInterface(dynamic_cast<QtWindow*>(object), QAccessible::Window);
    case OwnKind::panel:
        return new PanelInterface(dynamic_cast<QtPanel*>(object));
    case OwnKind::image:
        return new ImageInterface(dynamic_cast<QtImage*>(object));
    case OwnKind::alert:
        return new AlertInterface(static_cast<QLineEdit*>(object));
    case OwnKind::none:
        break;
    }
    return nullptr;
}

// Qt makes a widget's interface as soon as the widget changes, even half way
// through building its Qt base class, and keeps it. Drops an interface made
// by the other factory than the one that now answers for the widget, so that
// the next question makes the right one.
void adoptOwnInterface(QWidget& widget)
{
    QAccessible::installFactory(interfaceFor); // once; again changes nothing
    const bool ownWanted = ownKindOf(&widget) != OwnKind::none;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made && (dynamic_cast<OwnInterface*>(made) != nullptr) != ownWanted)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void exposeToAssistiveTechnology(QWidget& window)
{
    adoptOwnInterface(window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        adoptOwnInterface(*control);
        if (!helperOf<VisibilityNotice>(*control))
            new VisibilityNotice(*control);
    }
}

void exposeAsAlert(QLineEdit& box, bool alert)
{
    AlertWatch* watch = alertWatchOf(box);
    if (alert && !watch)
        new AlertWatch(box);
    else if (!alert)
        delete watch;
    adoptOwnInterface(box);
}

void announceAlert(QLineEdit& box)
{
    AlertWatch* watch = alertWatchOf(box);
    if (!watch)
        return;
    // Its description is its text: a client that keeps what it read must read it anew.
    QAccessibleEvent described(&box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (!box.isVisible() || std::exchange(watch->shownSinceText, false))
        return;
    QAccessibleEvent showing(&box, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&showing);
}
