#include "platform/TabControl.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/Dialog.h"
#include "platform/web/Boundary.h"
#include "platform/web/DialogElements.h"
#include "platform/web/DialogUnits.h"
#include "platform/web/FaceMetrics.h"
#include "platform/web/Layouts.h"
#include "platform/web/ShapeRows.h"
#include "platform/web/TabStrip.h"

namespace platform {

namespace {

// The strip as the page draws it, laid out here so that no engine's text layout moves it: the
// first tab `stripLeft` pixels in from the control's left and `tabTop` below its top; each tab
// its text with `textSide` pixels either side, in a border open at the bottom, overlapping the
// one before it by a pixel. On the desktop the text has 3 pixels above it and 4 below; in the
// compact layout a tab is a finger's 44 pixels high.
struct TabMetrics {
    int textSide;
    int height(int cellHeight) const {
        return fixedHeight > 0 ? fixedHeight : border + 3 + cellHeight + 4;
    }
    int fixedHeight;
    static constexpr int stripLeft = 2;
    static constexpr int tabTop = 2;
    static constexpr int border = 1;
    static constexpr int overlap = 1;
};

constexpr TabMetrics desktopTabs{11, 0};
constexpr TabMetrics compactTabs{11, 44};

// In the compact layout a tab is a fingertip wide, 44 pixels, even at the least scale the page
// shows the window at, where its text is 12 pixels high.
int leastWidth(int fontPixelSize, Layout layout) {
    return layout == Layout::Compact ? (44 * fontPixelSize + 11) / 12 : 0;
}

int tabWidth(std::string_view text, int fontPixelSize, int textSide, Layout layout) {
    return std::max(textWidth(text, fontPixelSize) + 2 * (textSide + TabMetrics::border),
                    leastWidth(fontPixelSize, layout));
}

// In the compact layout the tabs share the control's width: the space beside each text shrinks
// until they fit, down to 2 pixels.
int textSideFor(const NativeControl& tabControl, const TabMetrics& metrics, Layout layout) {
    if (layout != Layout::Compact)
        return metrics.textSide;
    const int room = tabControl.placed.width - 2 * TabMetrics::stripLeft;
    for (int side = metrics.textSide; side > 2; --side) {
        int width = TabMetrics::overlap;
        for (const std::string& text : tabControl.tabTexts)
            width += tabWidth(text, tabControl.fontPixelSize, side, layout) - TabMetrics::overlap;
        if (width <= room)
            return side;
    }
    return 2;
}

// Where the tabs end, below the control's top.
int stripBottom(const NativeControl& tabControl) {
    int bottom = 0;
    for (const Rect& tab : tabControl.tabs)
        bottom = std::max(bottom, tab.bottom());
    return bottom;
}

} // namespace

void layOutTabs(NativeControl& tabControl, Layout layout) {
    const TabMetrics& metrics = layout == Layout::Compact ? compactTabs : desktopTabs;
    const int size = tabControl.fontPixelSize;
    const int height = metrics.height(cellHeight({size}));
    const int textSide = textSideFor(tabControl, metrics, layout);
    tabControl.tabs.clear();
    int left = TabMetrics::stripLeft;
    for (const std::string& text : tabControl.tabTexts) {
        const int width = tabWidth(text, size, textSide, layout);
        tabControl.tabs.push_back({left, TabMetrics::tabTop, width, height});
        left += width - TabMetrics::overlap;
    }
    web::page::placeTabs(tabControl.element, flatRects(tabControl.tabs));
    TabControlFacts& facts = tabControl.layouts[indexOf(layout)];
    facts.size = tabControl.placed;
    facts.stripBottom = stripBottom(tabControl);
}

void TabControl::insertItem(int index, std::string_view text) {
    NativeControl& native = nativeOf(*this);
    const auto count = static_cast<int>(native.tabTexts.size());
    const int at = index < 0 || index > count ? count : index;
    native.tabTexts.insert(native.tabTexts.begin() + at, std::string(text));
    web::page::insertTab(native.element, at, text);
    layOutTabs(native, native.host->layout());
}

void TabControl::select(int index) {
    NativeControl& native = nativeOf(*this);
    web::page::selectTab(native.element, index);
    layOutTabs(native, native.host->layout());
}

int TabControl::currentIndex() const {
    return web::page::currentTab(nativeOf(*this).element);
}

Rect TabControl::itemRect(int index) const {
    const std::vector<Rect>& tabs = nativeOf(*this).tabs;
    return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[index] : Rect{};
}

} // namespace platform
