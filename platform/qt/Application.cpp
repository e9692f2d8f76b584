#include "platform/Application.h"

#include <QApplication>

namespace platform {

struct ApplicationData {
    // Qt sees the program's path and nothing else of the command line.
    int argumentCount = 1;
    char* arguments[2];
    QApplication application;

    explicit ApplicationData(char* programPath)
        : arguments{programPath, nullptr}, application(argumentCount, arguments) {}
};

Application::Application(char* programPath)
    : m_data(std::make_unique<ApplicationData>(programPath)) {
    QApplication::setApplicationVersion(QStringLiteral(VELKCALC_VERSION));
    // Lets Wayland desktops match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELKCALC_APP_ID));
    // The modal run of the main window decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

} // namespace platform
