/*
 * Copies a combo box's items, selection and text into a model value for solving, and fills a combo
 * box from such a value.
 */
#include "pages/QuantityBoxView.h"

namespace pages {

model::QuantityBox snapshotOf(const platform::ComboBox& box) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(box.count()));
    for (int i = 0; i < box.count(); ++i)
        items.push_back(box.itemText(i));
    return model::QuantityBox::shown(std::move(items), box.selection(), box.text());
}

void load(platform::ComboBox box, const model::QuantityBox& quantity) {
    const auto& items = quantity.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        box.insertAt(static_cast<int>(i), items[i]);
    // The items go in first because the selection is an index into them; without a selection, the
    // free text is set instead.
    if (quantity.selection() == model::QuantityBox::noSelection)
        box.setTextWithoutSelection(quantity.text());
    else
        box.setSelection(quantity.selection());
}

} // namespace pages
