#pragma once

// Test-only: runs an action on each window as it is shown, so a test can drive a modal window of the code under
// test (a dialog's exec, a message box) without polling for it. The action runs from the event loop that shows
// the window, once it runs again: a modal dialog's own loop, which it has entered by then. Watches every window of
// the application while it lives.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class ShownWindows : public QObject
{
public:
    explicit ShownWindows(std::function<void(QWidget* window)> onShown);
    ~ShownWindows() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget*)> m_onShown;
};
