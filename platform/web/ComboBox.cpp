/*
 * Forwards the combo box calls to the page by the control's element. No items or selection are
 * kept on the program's side, so each count, text and selection is asked of the page anew.
 */
#include "platform/ComboBox.h"

#include "platform/web/Boundary.h"
#include "platform/web/Native.h"

namespace platform {

namespace page = web::page;

void ComboBox::insertAt(int index, std::string_view text) {
    page::insertItem(nativeOf(*this).element, index, text);
}

int ComboBox::count() const {
    return page::itemCount(nativeOf(*this).element);
}

std::string ComboBox::itemText(int index) const {
    return page::itemText(nativeOf(*this).element, index);
}

void ComboBox::setSelection(int index) {
    page::setSelection(nativeOf(*this).element, index);
}

int ComboBox::selection() const {
    return page::selection(nativeOf(*this).element);
}

void ComboBox::setTextWithoutSelection(std::string_view text) {
    page::setTextWithoutSelection(nativeOf(*this).element, text);
}

} // namespace platform
