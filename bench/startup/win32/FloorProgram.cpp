// The least a Win32 program of VelkCalc's shape does: a borderless dialog with a tab control of
// four pages, each a child dialog with five drop-down combo boxes and a button, run modally.
// The start-up benchmark sets the Windows program's launch time and memory beside this one's.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <vector>

namespace {

// An in-memory dialog template: the header, then each item, every part on a DWORD boundary.
class TemplateWriter {
public:
    // DS_SETFONT obliges the template to carry a point size and a typeface after the title, which
    // the last two writes supply. `itemCount` goes into the header before any item exists, so it
    // must equal the number of item() calls that follow.
    TemplateWriter(DWORD style, short width, short height, WORD itemCount) {
        DLGTEMPLATE header{};
        header.style = style | DS_SETFONT;
        header.cdit = itemCount;
        header.cx = width;
        header.cy = height;
        append(&header, sizeof header);
        word(0); // no menu
        word(0); // the standard dialog class
        word(0); // no title
        word(8);
        text(L"MS Shell Dlg");
    }

    // A control of a predefined class, by its atom.
    void item(DWORD style, short x, short y, short width, short height, WORD id, WORD atom,
              const wchar_t* caption) {
        header(style, x, y, width, height, id);
        // 0xFFFF says that the next word is a class atom; anything else here would be read as the
        // start of a class name.
        word(0xFFFF);
        word(atom);
        text(caption);
        word(0); // no creation data
    }

    // A control of a registered class, by its name.
    void item(DWORD style, short x, short y, short width, short height, WORD id,
              const wchar_t* className) {
        header(style, x, y, width, height, id);
        text(className);
        text(L"");
        word(0);
    }

    // The pointer leads into the vector's storage, so it holds only while the writer lives and
    // until the next item() call, which may reallocate.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    void header(DWORD style, short x, short y, short width, short height, WORD id) {
        align();
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = width;
        item.cy = height;
        item.id = id;
        append(&item, sizeof item);
    }

    // `size` must be a multiple of two bytes; both template structures are 18 bytes, hence nine
    // words.
    void append(const void* data, std::size_t size) {
        const auto* words = static_cast<const WORD*>(data);
        m_words.insert(m_words.end(), words, words + size / sizeof(WORD));
    }
    void word(WORD value) { m_words.push_back(value); }
    void text(const wchar_t* value) {
        // Testing after the copy takes the terminator along, so an empty string still writes its
        // one zero word.
        do
            m_words.push_back(static_cast<WORD>(*value));
        while (*value++);
    }
    // Strings leave the length odd or even. The page's header and font take 26 words, so its first
    // combo box needs no padding; that item's 13 words end at 39, and one zero word moves the next
    // item to 40.
    void align() {
        if (m_words.size() % 2)
            m_words.push_back(0);
    }

    std::vector<WORD> m_words;
};

constexpr WORD buttonAtom = 0x0080;
constexpr WORD comboAtom = 0x0085;
constexpr int pageCount = 4;
constexpr int tabId = 100;

HWND pages[pageCount];

INT_PTR CALLBACK pageProc(HWND page, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    for (int box = 0; box < 5; ++box) {
        const HWND combo = GetDlgItem(page, 1000 + box);
        for (const wchar_t* item : {L"Result", L"15", L"25"})
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    return TRUE;
}

INT_PTR CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const HWND tabs = GetDlgItem(window, tabId);
        // Without WS_VISIBLE each page starts hidden. The six items are the five combo boxes and
        // the button, and the one template serves all four pages.
        TemplateWriter page(DS_CONTROL | WS_CHILD, 300, 140, 6);
        for (short box = 0; box < 5; ++box)
            page.item(CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 10, static_cast<short>(10 + 20 * box),
                      80, 60, static_cast<WORD>(1000 + box), comboAtom, L"");
        page.item(BS_PUSHBUTTON | WS_TABSTOP, 200, 100, 60, 14, 1001, buttonAtom, L"Calculate");
        for (int i = 0; i < pageCount; ++i) {
            wchar_t title[] = L"Page 1";
            title[5] = static_cast<wchar_t>(L'1' + i);
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = title;
            SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(&item));
        }
        // The tabs are inserted first because the display area depends on the height of their row.
        // The result is in the tab control's client coordinates, which suit MoveWindow since the
        // pages are its children.
        RECT area;
        GetClientRect(tabs, &area);
        TabCtrl_AdjustRect(tabs, FALSE, &area);
        for (int i = 0; i < pageCount; ++i) {
            pages[i] = CreateDialogIndirectParamW(nullptr, page.get(), tabs, pageProc, 0);
            MoveWindow(pages[i], area.left, area.top, area.right - area.left,
                       area.bottom - area.top, FALSE);
        }
        ShowWindow(pages[0], SW_SHOW);
        return TRUE;
    }
    case WM_NOTIFY: {
        const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
        // TCN_SELCHANGING comes while the old tab is still selected and TCN_SELCHANGE once the new
        // one is, so the same query yields first the page to hide, then the page to show.
        if (notice->idFrom == tabId &&
            (notice->code == TCN_SELCHANGING || notice->code == TCN_SELCHANGE)) {
            const int index = TabCtrl_GetCurSel(notice->hwndFrom);
            ShowWindow(pages[index], notice->code == TCN_SELCHANGE ? SW_SHOW : SW_HIDE);
        }
        return FALSE;
    }
    case WM_COMMAND:
        // The dialog manager also sends IDCANCEL for the Esc key.
        if (LOWORD(wParam) == IDCANCEL)
            EndDialog(window, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The tab control's class must be registered before the dialog is created, or creating the
    // dialog fails.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    TemplateWriter window(WS_POPUP | WS_SYSMENU | DS_CENTER, 378, 221, 2);
    window.item(0, 18, 31, 342, 164, tabId, WC_TABCONTROLW);
    window.item(BS_PUSHBUTTON | WS_TABSTOP, 347, 10, 22, 22, IDCANCEL, buttonAtom, L"");
    return static_cast<int>(DialogBoxIndirectParamW(nullptr, window.get(), nullptr, windowProc, 0));
}
