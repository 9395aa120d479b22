/*
 * Flattens a window's tree of accessible objects into a list of its visible controls and answers
 * questions about names from that list. Unnamed and Find each start a new walk through Controls,
 * so they see the window as it is at that moment and nothing is kept between calls. TabCycle does
 * not use the walk: it sends Tab presses and follows the application's focus widget, so it needs a
 * window that can become active.
 */
#include "tests/support/AccessibilityAudit.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace access_audit {

namespace {

// A role missing here is not reported itself, but Collect still searches beneath it unless
// KeepsChildrenToItself says otherwise.
bool IsControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ProgressBar:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// Roles whose children belong to the control itself (rows, popups, arrows) rather than to the window.
bool KeepsChildrenToItself(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ComboBox:
    case QAccessible::ScrollBar:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Climbs from the object to the window and stops there, so the window's own parents stay out of
// the path. An object without a name is shown by its class name; a null object gives an empty
// path.
QString Where(QObject* object, QWidget* window)
{
    QStringList parts;
    for (QObject* o = object; o != nullptr; o = o->parent()) {
        parts.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        if (o == window)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

void Collect(QAccessibleInterface* iface, QWidget* window, QList<Control>& out, int depth)
{
    // The depth limit bounds the recursion; the window itself counts as depth 0.
    if (iface == nullptr || depth > 64)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr || !child->isValid())
            continue;
        const QAccessible::State state = child->state();
        // Skipping here also leaves out everything below the invisible object.
        if (state.invisible)
            continue;
        const QAccessible::Role role = child->role();
        // Added before its children are visited, so a control comes ahead of those inside it.
        if (IsControlRole(role))
            out.append(
                { child->object(), role, child->text(QAccessible::Name), state, Where(child->object(), window) });
        if (!KeepsChildrenToItself(role))
            Collect(child, window, out, depth + 1);
    }
}

} // namespace

QList<Control> Controls(QWidget* window)
{
    QList<Control> out;
    Collect(QAccessible::queryAccessibleInterface(window), window, out, 0);
    return out;
}

QStringList Unnamed(QWidget* window)
{
    QStringList out;
    for (const Control& c : Controls(window)) {
        // A name made only of spaces counts as missing.
        if (c.name.trimmed().isEmpty())
            out.append(QStringLiteral("%1 (role %2)").arg(c.where).arg(int(c.role)));
    }
    return out;
}

Control Find(QWidget* window, const QString& name)
{
    // The match is exact, and with duplicate names the first in walk order wins.
    for (const Control& c : Controls(window)) {
        if (c.name == name)
            return c;
    }
    return {};
}

QString NameOf(QObject* object)
{
    QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

QStringList TabCycle(QWidget* window, int maxSteps)
{
    QStringList names;
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return names;
    QWidget* start = QApplication::focusWidget();
    // When the focus is not in this window, one Tab brings it in; that press does not count
    // towards maxSteps.
    if (start == nullptr || start->window() != window) {
        QTest::keyClick(window, Qt::Key_Tab);
        start = QApplication::focusWidget();
    }
    if (start == nullptr)
        return names;
    QWidget* current = start;
    for (int step = 0; step < maxSteps; ++step) {
        names.append(NameOf(current));
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        // Stopping before the start is recorded again lists it once: three widgets give three
        // names after three presses. A cycle that never returns to its start ends at maxSteps.
        if (current == nullptr || current == start)
            break;
    }
    return names;
}

} // namespace access_audit
