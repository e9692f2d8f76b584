/*
 * Creates a dialog's window from a template in memory, shows it and runs it modally until a result
 * is set. createWindow leaves the object in s_creating, where the window procedure picks it up at
 * WM_NCCREATE and ties it to the window through GWLP_USERDATA; from then on messages reach the
 * object and its hooks. waitForEnd blocks in a message loop that watches m_modalRunning, and
 * endModal, called from a hook, ends it.
 */
#include "platform/win32/DialogWindow.h"

#include "platform/win32/ModalLoop.h"
#include "platform/win32/Native.h"
#include "platform/win32/TemplateBuilder.h"
#include "platform/win32/WindowStyle.h"

namespace platform {

namespace {

constexpr const wchar_t* windowClassName = L"VelkCalcDialog";

// In a work area 1920 wide starting at 0, a window 400 wide lands at 0 + (1920 - 400) / 2 = 760. A
// window larger than the area sticks out on both sides.
void centreInPrimaryWorkArea(HWND window) {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window class's procedure handles every message; the dialog manager sends the
// initialisation only to a dialog that also has a dialog procedure of its own.
INT_PTR CALLBACK leaveToWindowProcedure(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Registers the class on the first call only; later calls return the same atom and ignore their
// argument.
ATOM registeredWindowClass(WNDPROC procedure) {
    static const ATOM atom = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        // The dialog manager keeps its own state in these extra bytes, and DefDlgProcW relies on
        // them.
        windowClass.cbWndExtra = DLGWINDOWEXTRA;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = windowClassName;
        return RegisterClassExW(&windowClass);
    }();
    return atom;
}

} // namespace

DialogWindow* DialogWindow::s_creating = nullptr;

DialogWindow::~DialogWindow() {
    if (!m_window)
        return;
    // The dialog object is going: no hook may run while its window is torn down.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    // With the pointer cleared, windowProc passes the teardown messages straight to DefDlgProcW,
    // so none of them reaches this object.
    DestroyWindow(m_window);
}

DialogWindow* DialogWindow::of(HWND window) {
    // The class is checked before GWLP_USERDATA is read, since a window of another class may keep
    // something else there. A dialog window whose pointer has been cleared also gives null.
    const auto atom = static_cast<ULONG_PTR>(registeredWindowClass(&windowProc));
    if (!window || GetClassLongPtrW(window, GCW_ATOM) != atom)
        return nullptr;
    return reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void DialogWindow::createWindow(Control parentControl) {
    const HWND parent = hwndOf(parentControl);
    // The template names this class, so it must be registered before the dialog manager creates
    // the window.
    registeredWindowClass(&windowProc);
    const std::vector<WORD> dialogTemplate = buildDialogTemplate(
        this->dialogTemplate(), parent ? DialogPlacement::Child : DialogPlacement::TopLevel,
        windowClassName);
    // The hooks for creation and initialisation run inside the call below, with m_window already
    // set.
    s_creating = this;
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                               reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()), parent,
                               &leaveToWindowProcedure, 0);
    // Normally claimed and cleared already. If creation failed before WM_NCCREATE, a leftover
    // pointer would be claimed by the next window of this class.
    s_creating = nullptr;
}

void DialogWindow::showCentred() {
    centreInPrimaryWorkArea(m_window);
    ShowWindow(m_window, SW_SHOWNORMAL);
}

int DialogWindow::waitForEnd() {
    m_modalRunning = true;
    // The loop holds a reference to the flag, so it must be the member itself, which endModal
    // changes during a dispatched message. The loop can also return on WM_QUIT with the flag still
    // true; the result is then the last one set, or 0.
    runModalLoop(m_modalRunning);
    m_modalRunning = false;
    return m_modalResult;
}

void DialogWindow::endModal(int result) {
    // The window is only hidden here; it lives on until the destructor or another call destroys
    // it.
    ShowWindow(m_window, SW_HIDE);
    m_modalResult = result;
    m_modalRunning = false;
}

Control DialogWindow::control(int id) const {
    return controlOf(GetDlgItem(m_window, id));
}

Control DialogWindow::windowControl() const {
    return controlOf(m_window);
}

// As the dialog manager moves the focus: an edit field's text comes selected.
void DialogWindow::focusAsByTab(Control control) {
    // TRUE says that wParam is the control's handle, not a direction to move in.
    SendMessageW(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hwndOf(control)), TRUE);
}

void DialogWindow::focusWindow() {
    SetFocus(m_window);
}

bool DialogWindow::isMinimised() const {
    return IsIconic(m_window) != FALSE;
}

// The window's coordinates are the screen's pixels.
int DialogWindow::scaled(int length) const {
    return MulDiv(length, dpiOf(m_window), USER_DEFAULT_SCREEN_DPI);
}

void DialogWindow::setColourKey(Colour key) {
    platform::setColourKey(m_window, key);
}

void DialogWindow::capturePointer() {
    SetCapture(m_window);
}

void DialogWindow::releasePointer() {
    ReleaseCapture();
}

void DialogWindow::moveWindow(Rect screenRect) {
    MoveWindow(m_window, screenRect.left, screenRect.top, screenRect.width, screenRect.height,
               TRUE);
}

void DialogWindow::colourControlsBlackOnWhite() {
    m_blackOnWhite = true;
    InvalidateRect(m_window, nullptr, TRUE);
}

std::unique_ptr<DialogHost> makeDialogHost(DialogHooks& hooks,
                                           const DialogTemplate& dialogTemplate) {
    return std::make_unique<DialogWindow>(hooks, dialogTemplate);
}

int waitForEnd(DialogHost& host) {
    // The cast is unchecked: the host must be a DialogWindow, as makeDialogHost creates.
    return static_cast<DialogWindow&>(host).waitForEnd();
}

} // namespace platform
