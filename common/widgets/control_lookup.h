#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <utility>
#include <vector>

namespace control_lookup_detail {

// Whether object carries the control number controlId. The number is a dynamic property (no class declares
// one of that name), so an object without dynamic properties is passed over without the search through every
// class's declared properties that QObject::property makes first.
inline bool HasControlId(const QObject* object, int controlId)
{
    static const QByteArray kName = QByteArrayLiteral("controlId");
    if (!object->dynamicPropertyNames().contains(kName))
        return false;
    const QVariant id = object->property(kName.constData());
    return id.isValid() && id.toInt() == controlId;
}

} // namespace control_lookup_detail

// Finds a control of a window by its control number, the "controlId" dynamic property its .ui template sets.
// Returns the first descendant of root (root itself included) with that number that is a T, or nullptr.
template <typename T = QWidget> T* FindControl(QWidget* root, int controlId)
{
    if (root == nullptr)
        return nullptr;
    if (control_lookup_detail::HasControlId(root, controlId)) {
        if (auto* match = qobject_cast<T*>(root))
            return match;
    }
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (control_lookup_detail::HasControlId(child, controlId)) {
            if (auto* match = qobject_cast<T*>(child))
                return match;
        }
    }
    return nullptr;
}

// The controls of a window with their numbers, read once: for code that looks up many controls of one window in a
// row (a set-up, a retranslation), where each FindControl would read the number of every widget before its match
// again. Find answers as FindControl would have when the table was made.
class ControlTable
{
public:
    explicit ControlTable(QWidget* root)
    {
        if (root == nullptr)
            return;
        const auto add = [this](QWidget* widget) {
            static const QByteArray kName = QByteArrayLiteral("controlId");
            if (!widget->dynamicPropertyNames().contains(kName))
                return;
            const QVariant id = widget->property(kName.constData());
            if (id.isValid())
                m_controls.emplace_back(id.toInt(), widget);
        };
        add(root);
        for (QWidget* child : root->findChildren<QWidget*>())
            add(child);
    }

    template <typename T = QWidget> T* Find(int controlId) const
    {
        for (const auto& [id, widget] : m_controls) {
            if (id != controlId)
                continue;
            if (auto* match = qobject_cast<T*>(widget))
                return match;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<int, QWidget*>> m_controls; // root first, then in the order of findChildren
};
