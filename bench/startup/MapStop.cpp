// Preloaded into a program under callgrind, ends it where it asks the X server to map a window,
// so that the count covers the start and nothing after it. A process that exits does not map.
#include <xcb/xcb.h>

#include <unistd.h>

extern "C" {

xcb_void_cookie_t xcb_map_window(xcb_connection_t*, xcb_window_t) {
    _exit(0);
}

xcb_void_cookie_t xcb_map_window_checked(xcb_connection_t*, xcb_window_t) {
    _exit(0);
}

}
