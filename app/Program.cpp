/*
 * Runs the main window modally, ignores its result and answers 0.
 */
#include "app/Program.h"

#include "app/MainWindow.h"

namespace app {

Program::Program(char* programPath) : m_platform(programPath) {}

int Program::run() {
    MainWindow window;
    window.doModal();
    return 0;
}

} // namespace app
