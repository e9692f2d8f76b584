#pragma once

#include "platform/Application.h"

// Start-up and exit: the platform set up, then the main window run modally; the program ends
// when that run ends. It reads no settings, files or arguments and writes none.
class CVelkCalcApp {
public:
    explicit CVelkCalcApp(char* programPath);

    // Runs the whole life of the program; answers the exit status.
    int initInstance();

private:
    platform::Application m_platform;
};
