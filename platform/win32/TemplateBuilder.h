#pragma once

#include <vector>

#include <windows.h>

#include "platform/DialogTemplate.h"

namespace platform {

enum class DialogPlacement { TopLevel, Child };

// The extended dialog template (DLGTEMPLATEEX) of `dialogTemplate`, ready for
// CreateDialogIndirectParamW: every control a real control of the platform with its template id,
// the dialog in the window class `windowClass`.
std::vector<WORD> buildDialogTemplate(const DialogTemplate& dialogTemplate,
                                      DialogPlacement placement, const wchar_t* windowClass);

} // namespace platform
