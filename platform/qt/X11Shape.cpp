/*
 * Cuts windows with the X shape extension and finds out whether the display is composited, both on
 * the XCB connection that Qt holds. Where Qt runs on another platform there is no such connection,
 * and the queries answer false and setShape() does nothing.
 */
#include "platform/qt/X11Shape.h"

#include <QGuiApplication>
#include <QRegion>
#include <cstdlib>
#include <string>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace platform::qt::x11 {

namespace {

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool shapesWindows() {
    xcb_connection_t* const xcb = connection();
    if (!xcb)
        return false;
    // XCB caches this reply and keeps ownership of it, so it is not freed, unlike the replies
    // further down.
    const xcb_query_extension_reply_t* const shape = xcb_get_extension_data(xcb, &xcb_shape_id);
    return shape && shape->present;
}

bool compositingManagerRuns() {
    xcb_connection_t* const xcb = connection();
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // Parsed for the screen number alone; a null name stands for the DISPLAY variable. With ":0.1"
    // the screen is 1 and the selection asked for is _NET_WM_CM_S1.
    if (!xcb || !xcb_parse_display(nullptr, &host, &display, &screen))
        return false;
    std::free(host);
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_intern_atom_reply_t* const atom = xcb_intern_atom_reply(
        xcb, xcb_intern_atom(xcb, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t* const owner =
        xcb_get_selection_owner_reply(xcb, xcb_get_selection_owner(xcb, atom->atom), nullptr);
    // Interning creates the atom if need be, so its existence proves nothing; the selection must
    // have an owner. A failed request leaves a null reply, which counts as no owner and which
    // free() accepts.
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return owned;
}

void setShape(WId window, const QRegion& region) {
    xcb_connection_t* const xcb = connection();
    if (!xcb)
        return;
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& rect : region)
        rects.push_back({static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                         static_cast<uint16_t>(rect.width()),
                         static_cast<uint16_t>(rect.height())});
    // Replaces the whole bounding shape. An empty region sends no rectangles and so cuts the
    // window to nothing; it does not restore the full window.
    xcb_shape_rectangles(xcb, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window), 0, 0,
                         static_cast<uint32_t>(rects.size()), rects.data());
    // Requests wait in XCB's buffer until it is flushed, so without this the cut could come late.
    xcb_flush(xcb);
}

} // namespace platform::qt::x11
