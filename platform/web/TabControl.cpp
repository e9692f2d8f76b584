#include "platform/TabControl.h"

#include <algorithm>
#include <string>

#include "platform/web/Boundary.h"
#include "platform/web/FaceMetrics.h"
#include "platform/web/Native.h"
#include "platform/web/ShapeRows.h"

namespace platform {

namespace {

// The strip as the page draws it, laid out here so that no engine's text layout moves it: the
// first tab 2 pixels in from the control's left and 2 below its top; each tab its text with 11
// pixels either side, 3 above and 4 below, in a border of 1 open at the bottom, overlapping the
// one before it by 1.
constexpr int stripLeft = 2;
constexpr int tabTop = 2;
constexpr int textSide = 11;
constexpr int textAbove = 3;
constexpr int textBelow = 4;
constexpr int border = 1;
constexpr int overlap = 1;

} // namespace

void TabControl::insertItem(int index, std::string_view text) {
    NativeControl& native = nativeOf(*this);
    const int size = native.fontPixelSize;
    const Rect tab{0, tabTop, textWidth(text, size) + 2 * (textSide + border),
                   border + textAbove + faceAscent(size) + faceDescent(size) + textBelow};
    const auto at = native.tabs.begin() + (index < 0 || index > static_cast<int>(native.tabs.size())
                                               ? static_cast<std::ptrdiff_t>(native.tabs.size())
                                               : index);
    native.tabs.insert(at, tab);
    int left = stripLeft;
    for (Rect& placed : native.tabs) {
        placed.left = left;
        left += placed.width - overlap;
    }
    web::page::insertTab(native.element, index, text);
    std::vector<Rect> rects(native.tabs.begin(), native.tabs.end());
    web::page::placeTabs(native.element, flatRects(rects));
}

int TabControl::currentIndex() const {
    return web::page::currentTab(nativeOf(*this).element);
}

Rect TabControl::itemRect(int index) const {
    const std::vector<Rect>& tabs = nativeOf(*this).tabs;
    return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[index] : Rect{};
}

} // namespace platform
