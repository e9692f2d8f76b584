/*
 * Holds an equation box's list, selection and text; the number is parsed from the text on each
 * request.
 */
#include "pages/model/QuantityBox.h"

#include <utility>

#include "numbers/LeadingNumber.h"

namespace model {

QuantityBox::QuantityBox(std::vector<std::string> presets, int startSelection) {
    // The list already holds "Result", so the first preset becomes item 1.
    m_items.insert(m_items.end(), std::make_move_iterator(presets.begin()),
                   std::make_move_iterator(presets.end()));
    choose(startSelection);
}

QuantityBox QuantityBox::shown(std::vector<std::string> items, int selection, std::string text) {
    QuantityBox box;
    box.m_items = std::move(items);
    box.m_selection = selection;
    box.m_text = std::move(text);
    return box;
}

bool QuantityBox::holdsNumber() const {
    return numbers::scanLeadingNumber(m_text).found;
}

double QuantityBox::value() const {
    return numbers::leadingNumber(m_text);
}

void QuantityBox::choose(int item) {
    // An index outside the list, -1 included, makes at() throw before the selection or text
    // changes.
    m_text = m_items.at(static_cast<std::size_t>(item));
    m_selection = item;
}

} // namespace model
