#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// The interface speaks UTF-8; the platform's calls take UTF-16.
namespace platform {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// A window's text as the platform holds it; a combo box's is its edit field's.
std::wstring windowText(HWND window);

} // namespace platform
