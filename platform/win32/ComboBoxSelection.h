#pragma once

#include <windows.h>

namespace platform {

// A text typed into a combo box leaves it with no selection, even where the list, dropped down,
// has picked the item the text begins, and even where the platform forgot to drop the chosen
// item; the text and the caret stay as they are.
void dropSelectionKeepingText(HWND comboBox);

} // namespace platform
