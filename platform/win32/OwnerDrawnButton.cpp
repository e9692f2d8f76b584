/*
 * Turns a dialog's button into one that its owner object draws. subclass switches the button to
 * owner drawing and puts a ButtonHook in its window procedure. The dialog sends WM_DRAWITEM back
 * to the button as reflectedDrawItem; the hook then lays a cached copy of the parent's background
 * into a buffer, lets the owner draw over it and copies the result to the screen. Pointer and
 * focus messages are reported to the owner on their way to the button's normal handling.
 */
#include "platform/OwnerDrawnButton.h"

#include "platform/Dialog.h"
#include "platform/Painter.h"
#include "platform/win32/CommonControls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Native.h"
#include "platform/win32/NativePainter.h"
#include "platform/win32/Utf8.h"

namespace platform {

namespace {

// Together with the procedure this identifies the subclass, so removal must pass the same pair.
constexpr UINT_PTR subclassId = 1;
// In pixels. Setting a maximum width also lets the tooltip break its text into lines.
constexpr LPARAM toolTipMaxWidth = 400;

} // namespace

// Sits in the button's window procedure: draws it for its owner over a copy of what the parent
// paints beneath it, tells the owner when the pointer comes and goes, and keeps its tooltip.
class ButtonHook {
public:
    ButtonHook(OwnerDrawnButton& owner, HWND button) : m_owner(owner), m_button(button) {
        // The window keeps this object's address, so the hook must stay where it is until detach.
        SetWindowSubclass(m_button, &subclassProc, subclassId, reinterpret_cast<DWORD_PTR>(this));
    }

    ~ButtonHook() {
        // Detached first, so that no message reaches the hook while the rest is torn down.
        detach();
        if (m_toolTip)
            DestroyWindow(m_toolTip);
        dropBackground();
    }

    ButtonHook(const ButtonHook&) = delete;
    ButtonHook& operator=(const ButtonHook&) = delete;

    void setToolTip(const std::wstring& text) {
        const HWND parent = GetParent(m_button);
        // The first call creates the tooltip and adds the button as its tool; later calls only
        // replace the text.
        const bool added = m_toolTip != nullptr;
        if (!added) {
            m_toolTip =
                CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
            SendMessageW(m_toolTip, TTM_SETMAXTIPWIDTH, 0, toolTipMaxWidth);
        }
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // TTF_IDISHWND makes uId a window handle, and TTF_SUBCLASS lets the tooltip watch the
        // button's mouse messages itself. hwnd and uId together identify the tool, so an update
        // must give the same two.
        tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
        tool.hwnd = parent;
        tool.uId = reinterpret_cast<UINT_PTR>(m_button);
        tool.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(m_toolTip, added ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                     reinterpret_cast<LPARAM>(&tool));
        SendMessageW(m_toolTip, TTM_ACTIVATE, TRUE, 0);
    }

private:
    static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR data) {
        auto& hook = *reinterpret_cast<ButtonHook*>(data);
        if (message == reflectedDrawItem) {
            hook.draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            // The dialog returns this as its own answer to WM_DRAWITEM.
            return TRUE;
        }
        hook.observe(message, wParam);
        return DefSubclassProc(window, message, wParam, lParam);
    }

    void observe(UINT message, WPARAM wParam) {
        switch (message) {
        case WM_MOUSEMOVE:
            // A request for WM_MOUSELEAVE is used up when the message arrives, so it is made again
            // at the first move after each leave. That same move counts as the pointer entering.
            if (!m_tracking) {
                TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, m_button, 0};
                m_tracking = TrackMouseEvent(&leave) != FALSE;
                m_owner.onPointerEnter((wParam & MK_LBUTTON) != 0);
            }
            break;
        case WM_MOUSELEAVE:
            m_tracking = false;
            m_owner.onPointerLeave();
            break;
        case WM_KILLFOCUS:
            m_owner.onFocusLost();
            break;
        case WM_SIZE:
        case WM_SYSCOLORCHANGE:
            // The copy has the button's old size or the old system colours; the next draw makes a
            // new one.
            dropBackground();
            break;
        case WM_NCDESTROY:
            // The window is going, so the handle is forgotten here and the destructor's own detach
            // does nothing.
            detach();
            break;
        default:
            break;
        }
    }

    void detach() {
        if (m_button)
            RemoveWindowSubclass(m_button, &subclassProc, subclassId);
        m_button = nullptr;
    }

    // Drawn into a buffer first, so the button never shows half a picture.
    void draw(const DRAWITEMSTRUCT& item) {
        const Rect rect = rectOf(item.rcItem);
        const HDC buffer = CreateCompatibleDC(item.hDC);
        // Made to match the item's context, not the buffer: a new memory context holds a
        // monochrome bitmap, and a bitmap compatible with that would have no colour.
        const HBITMAP canvas = CreateCompatibleBitmap(item.hDC, rect.width, rect.height);
        const HGDIOBJ previous = SelectObject(buffer, canvas);
        // Needs the canvas selected already, because a missing background bitmap is created to
        // match this buffer.
        copyBackground(buffer, rect.size());

        NativePainter native{buffer};
        Painter painter(native);
        // The owner draws in the buffer's coordinates, from 0, 0; the copy below moves the picture
        // to the button's place.
        m_owner.draw(painter, {{0, 0, rect.width, rect.height},
                               (item.itemState & ODS_SELECTED) != 0,
                               (item.itemState & ODS_FOCUS) != 0});

        BitBlt(item.hDC, rect.left, rect.top, rect.width, rect.height, buffer, 0, 0, SRCCOPY);
        // A bitmap cannot be deleted while it is selected into a context, so the previous one goes
        // back first.
        SelectObject(buffer, previous);
        DeleteObject(canvas);
        DeleteDC(buffer);
    }

    void copyBackground(HDC target, Size size) {
        const HDC copy = CreateCompatibleDC(target);
        // The parent is asked to paint only when no copy is kept, so a redraw for a pressed or
        // focused state reuses it.
        if (!m_background)
            m_background = printParentBeneath(target, size);
        const HGDIOBJ previous = SelectObject(copy, m_background);
        BitBlt(target, 0, 0, size.width, size.height, copy, 0, 0, SRCCOPY);
        SelectObject(copy, previous);
        DeleteDC(copy);
    }

    // The parent paints itself into a bitmap, moved so that the button's part lands on it.
    HBITMAP printParentBeneath(HDC like, Size size) const {
        const HWND parent = GetParent(m_button);
        POINT origin{0, 0};
        MapWindowPoints(m_button, parent, &origin, 1);
        const HDC print = CreateCompatibleDC(like);
        const HBITMAP background = CreateCompatibleBitmap(like, size.width, size.height);
        const HGDIOBJ previous = SelectObject(print, background);
        // For a button at 30, 50 in its parent the origin becomes -30, -50, so what the parent
        // paints at 30, 50 lands at 0, 0 in the bitmap.
        SetViewportOrgEx(print, -origin.x, -origin.y, nullptr);
        // The flags ask for the parent's client area and background but not its children, so the
        // button is not asked to draw itself again.
        SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(print),
                     PRF_CLIENT | PRF_ERASEBKGND);
        SelectObject(print, previous);
        DeleteDC(print);
        // The caller takes over the bitmap; dropBackground deletes it.
        return background;
    }

    void dropBackground() {
        if (m_background)
            DeleteObject(m_background);
        m_background = nullptr;
    }

    OwnerDrawnButton& m_owner;
    // Null once detached.
    HWND m_button;
    HWND m_toolTip = nullptr;
    HBITMAP m_background = nullptr;
    // True while a WM_MOUSELEAVE request is pending, that is, while the pointer is over the
    // button.
    bool m_tracking = false;
};

OwnerDrawnButton::OwnerDrawnButton() = default;

OwnerDrawnButton::~OwnerDrawnButton() = default;

void OwnerDrawnButton::subclass(Dialog& dialog, int controlId) {
    m_control = dialog.control(controlId);
    const HWND button = hwndOf(m_control);
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    // The button types are numbers sharing the low bits, not separate flags, so the old type is
    // cleared before the new one is set.
    SetWindowLongPtrW(button, GWL_STYLE, (style & ~LONG_PTR{BS_TYPEMASK}) | BS_OWNERDRAW);
    m_hook = std::make_unique<ButtonHook>(*this, button);
    redraw();
}

void OwnerDrawnButton::setToolTip(std::string_view text) {
    // Before subclass there is no hook, and the text is dropped.
    if (m_hook)
        m_hook->setToolTip(toWide(text));
}

void OwnerDrawnButton::redraw() {
    // No erasing is needed, as the button's picture covers its whole area, background included.
    if (m_control)
        InvalidateRect(hwndOf(m_control), nullptr, FALSE);
}

} // namespace platform
