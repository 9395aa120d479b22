#pragma once

// A program's window seen from outside, as the X server and its window manager know it: whether a top-level window
// of the program (its WM_CLASS instance name; Wine names it after the .exe, letter case aside) is on the screen,
// managed by the window manager and viewable. Polled, it gives the time to a program's first visible window without
// any help from the program, beside what a probe inside it reports.

#include <string>

struct _XDisplay;

class XWindowWatch
{
public:
    XWindowWatch() = default;
    XWindowWatch(const XWindowWatch&) = delete;
    XWindowWatch& operator=(const XWindowWatch&) = delete;
    ~XWindowWatch();

    // Connects to display (":1"); false when it cannot.
    bool Open(const std::string& display);

    // Disconnects; before the X server ends, which would otherwise end the process on the next request.
    void Close();

    // True when one of the window manager's client windows (_NET_CLIENT_LIST) has instance as its WM_CLASS
    // instance name and is viewable.
    bool Visible(const std::string& instance);

private:
    _XDisplay* m_display = nullptr;
};
