/*
 * Finds a program's window by asking the X server, over a connection that Open makes and Close or
 * the destructor ends. Visible reads the window manager's list afresh on each call, so it can be
 * polled. Without a connection it answers false.
 */
#include "bench/x_window_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <strings.h>

namespace {

// A window may go between listing it and asking about it; that is no error here.
int IgnoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores the value. What counts is that the handler returns, since the default one ends
    // the process.
    return 0;
}

} // namespace

XWindowWatch::~XWindowWatch()
{
    Close();
}

void XWindowWatch::Close()
{
    if (m_display != nullptr)
        XCloseDisplay(m_display);
    // Reset so that the destructor may follow an explicit Close without closing twice.
    m_display = nullptr;
}

bool XWindowWatch::Open(const std::string& display)
{
    m_display = XOpenDisplay(display.c_str());
    // The handler is set for the whole process, not just this connection.
    if (m_display != nullptr)
        XSetErrorHandler(IgnoreErrors);
    return m_display != nullptr;
}

bool XWindowWatch::Visible(const std::string& instance)
{
    if (m_display == nullptr)
        return false;
    const Atom clientList = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Reads at most 4096 windows. A missing property still gives Success, but with data null.
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), clientList, 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &after, &data)
            != Success
        || data == nullptr)
        return false;
    // Xlib hands out format 32 items as longs, which is the size of Window, whatever the machine's
    // word size.
    const auto* windows = reinterpret_cast<const Window*>(data);
    bool visible = false;
    for (unsigned long i = 0; i < count && !visible; ++i) {
        XClassHint hint{};
        if (XGetClassHint(m_display, windows[i], &hint) == 0)
            continue;
        const bool named = hint.res_name != nullptr && strcasecmp(hint.res_name, instance.c_str()) == 0;
        // Both strings are Xlib's allocations for this window, so they are freed in each round,
        // after the comparison has used them.
        XFree(hint.res_name);
        XFree(hint.res_class);
        XWindowAttributes attributes{};
        visible = named && XGetWindowAttributes(m_display, windows[i], &attributes) != 0
            && attributes.map_state == IsViewable;
    }
    XFree(data);
    return visible;
}
