#pragma once

#include "platform/Application.h"

namespace app {

// Start-up and exit: the platform set up, then the main window run modally; the program ends
// when that run ends. It reads no settings, files or arguments and writes none.
class Program {
public:
    explicit Program(char* programPath);

    // Runs the whole life of the program; answers the exit status.
    int run();

private:
    platform::Application m_platform;
};

} // namespace app
