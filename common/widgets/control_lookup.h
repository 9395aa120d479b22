#pragma once

#include <QVariant>
#include <QWidget>

// Finds a control of a window by its control number, the "controlId" dynamic property its .ui template sets.
// Returns the first descendant of root (root itself included) with that number that is a T, or nullptr.
template <typename T = QWidget> T* FindControl(QWidget* root, int controlId)
{
    if (root == nullptr)
        return nullptr;
    const QVariant own = root->property("controlId");
    if (own.isValid() && own.toInt() == controlId) {
        if (auto* match = qobject_cast<T*>(root))
            return match;
    }
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    for (QWidget* child : children) {
        const QVariant id = child->property("controlId");
        if (id.isValid() && id.toInt() == controlId) {
            if (auto* match = qobject_cast<T*>(child))
                return match;
        }
    }
    return nullptr;
}
