#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QWidget>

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
