#include "app/CVelkCalcApp.h"

#include "app/CVelkCalcDlg.h"

CVelkCalcApp::CVelkCalcApp(char* programPath)
    : m_arguments{programPath, nullptr}, m_application(m_argumentCount, m_arguments) {
    QApplication::setApplicationVersion(QStringLiteral(VELKCALC_VERSION));
    // Lets Wayland desktops match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velkcalc.VelkCalc"));
    // The modal run of the main window decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

int CVelkCalcApp::initInstance() {
    CVelkCalcDlg window;
    window.doModal();
    return 0;
}
