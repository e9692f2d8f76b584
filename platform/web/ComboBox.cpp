#include "platform/ComboBox.h"

#include "platform/web/Native.h"

using emscripten::val;

namespace platform {

namespace {

val widget(const ComboBox& box) {
    return nativeOf(box).element["vcCombo"];
}

} // namespace

void ComboBox::insertAt(int index, std::string_view text) {
    widget(*this).call<int>("insertAt", index, std::string(text));
}

int ComboBox::count() const {
    return widget(*this)["items"]["length"].as<int>();
}

std::string ComboBox::itemText(int index) const {
    const val item = widget(*this)["items"][index];
    return item.isUndefined() ? std::string() : item.as<std::string>();
}

void ComboBox::setSelection(int index) {
    widget(*this).call<void>("setSelection", index);
}

int ComboBox::selection() const {
    return widget(*this)["selection"].as<int>();
}

void ComboBox::setTextWithoutSelection(std::string_view text) {
    widget(*this).call<void>("setTextWithoutSelection", std::string(text));
}

} // namespace platform
