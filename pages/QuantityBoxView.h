#pragma once

#include "pages/model/QuantityBox.h"
#include "platform/ComboBox.h"

namespace pages {

// Moves a quantity box between its model and its combo box.
model::QuantityBox snapshotOf(const platform::ComboBox& box);
void load(platform::ComboBox box, const model::QuantityBox& quantity);

} // namespace pages
