#include "platform/TabControl.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "platform/web/Boundary.h"
#include "platform/web/DialogElements.h"
#include "platform/web/DialogUnits.h"
#include "platform/web/FaceMetrics.h"
#include "platform/web/Layouts.h"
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

// A tab's text as the strip shows it: on one line, or on two with its first `firstLineWords`
// words above the rest.
struct TabLabel {
    int width;
    int firstLineWords;
};

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

std::string_view wordsBetween(std::string_view text, const std::vector<std::string_view>& words,
                              std::size_t first, std::size_t end) {
    const auto from = static_cast<std::size_t>(words[first].data() - text.data());
    const auto to =
        static_cast<std::size_t>(words[end - 1].data() + words[end - 1].size() - text.data());
    return text.substr(from, to - from);
}

// The break between words that leaves the narrowest label; a single word stays on one line.
TabLabel labelOf(std::string_view text, int fontPixelSize, bool twoLines) {
    TabLabel label{textWidth(text, fontPixelSize), 0};
    if (!twoLines)
        return label;
    const std::vector<std::string_view> words = wordsOf(text);
    for (std::size_t split = 1; split < words.size(); ++split) {
        const int width =
            std::max(textWidth(wordsBetween(text, words, 0, split), fontPixelSize),
                     textWidth(wordsBetween(text, words, split, words.size()), fontPixelSize));
        if (width < label.width)
            label = {width, static_cast<int>(split)};
    }
    return label;
}

int tabWidth(const TabLabel& label, int fontPixelSize, int textSide, Layout layout) {
    return std::max(label.width + 2 * (textSide + TabMetrics::border),
                    leastWidth(fontPixelSize, layout));
}

int stripWidth(const std::vector<TabLabel>& labels, int fontPixelSize, int textSide,
               Layout layout) {
    int width = TabMetrics::overlap;
    for (const TabLabel& label : labels)
        width += tabWidth(label, fontPixelSize, textSide, layout) - TabMetrics::overlap;
    return width;
}

struct StripLayout {
    std::vector<TabLabel> labels;
    int textSide;
};

// In the compact layout the tabs share the control's width: the space beside each text shrinks
// until they fit, down to 2 pixels; where even then they do not, a text of several words takes
// two lines, a finger's tab being high enough for both.
StripLayout stripLayoutFor(const NativeControl& tabControl, const TabMetrics& metrics,
                           Layout layout) {
    const int size = tabControl.fontPixelSize;
    const auto labels = [&](bool twoLines) {
        std::vector<TabLabel> labels;
        for (const std::string& text : tabControl.tabTexts)
            labels.push_back(labelOf(text, size, twoLines));
        return labels;
    };
    if (layout != Layout::Compact)
        return {labels(false), metrics.textSide};
    const int room = tabControl.placed.width - 2 * TabMetrics::stripLeft;
    for (const bool twoLines : {false, true}) {
        StripLayout strip{labels(twoLines), metrics.textSide};
        for (; strip.textSide >= 2; --strip.textSide)
            if (stripWidth(strip.labels, size, strip.textSide, layout) <= room)
                return strip;
    }
    return {labels(true), 2};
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
    const StripLayout strip = stripLayoutFor(tabControl, metrics, layout);
    tabControl.tabs.clear();
    std::vector<int> placed;
    int left = TabMetrics::stripLeft;
    for (const TabLabel& label : strip.labels) {
        const Rect tab{left, TabMetrics::tabTop, tabWidth(label, size, strip.textSide, layout),
                       height};
        tabControl.tabs.push_back(tab);
        placed.insert(placed.end(),
                      {tab.left, tab.top, tab.width, tab.height, label.firstLineWords});
        left += tab.width - TabMetrics::overlap;
    }
    web::page::placeTabs(tabControl.element, placed);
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
