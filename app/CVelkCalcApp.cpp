/*
 * Runs the main window modally, ignores its result and answers 0.
 */
#include "app/CVelkCalcApp.h"

#include "app/CVelkCalcDlg.h"

CVelkCalcApp::CVelkCalcApp(char* programPath) : m_platform(programPath) {}

int CVelkCalcApp::initInstance() {
    CVelkCalcDlg window;
    window.doModal();
    return 0;
}
