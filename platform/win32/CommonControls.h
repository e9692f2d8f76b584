#pragma once

// The common controls' header needs the system's base header before it.
#include <windows.h>

#include <commctrl.h>
