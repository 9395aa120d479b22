// Stands in for a window manager that is starting: it takes over the mapping of windows (SubstructureRedirect on the
// root window) and answers no map request, as one that loses the requests that reach it before it is ready. It
// prints "ready" once it holds the root, then swallows every map request from the first one on for `hold`
// milliseconds and ends, so that a real window manager can take over. Ends with 1 when no request came within
// `wait` milliseconds, with 2 when another window manager holds the root.
//
// Usage: map_request_swallower HOLD_MS WAIT_MS

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <xcb/xcb.h>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 64;
    const auto hold = std::chrono::milliseconds(std::atoi(argv[1]));
    const auto wait = std::chrono::milliseconds(std::atoi(argv[2]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 3;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point end = start + wait;
    bool swallowed = false;
    pollfd descriptor{ xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (Clock::now() < end) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_REQUEST && !swallowed) {
                swallowed = true;
                end = Clock::now() + hold;
                std::printf("swallowed a map request\n");
                std::fflush(stdout);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 3;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left > 0)
            ::poll(&descriptor, 1, int(left));
    }
    xcb_disconnect(connection);
    return swallowed ? 0 : 1;
}
