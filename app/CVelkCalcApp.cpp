#include "app/CVelkCalcApp.h"

#include "app/CVelkCalcDlg.h"

CVelkCalcApp::CVelkCalcApp(char* programPath)
    : m_arguments{programPath, nullptr}, m_application(m_argumentCount, m_arguments) {
    QApplication::setApplicationVersion(QStringLiteral(VELKCALC_VERSION));
    // The modal run of the main window decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

int CVelkCalcApp::initInstance() {
    CVelkCalcDlg window;
    window.doModal();
    return 0;
}
