#pragma once

#include <QApplication>

// Start-up and exit: the application object, then the main window run modally; the program
// ends when that run ends. It reads no settings, files or arguments and writes none.
class CVelkCalcApp {
public:
    explicit CVelkCalcApp(char* programPath);

    // Runs the whole life of the program; answers the exit status.
    int initInstance();

private:
    // Qt sees the program's path and nothing else of the command line.
    int m_argumentCount = 1;
    char* m_arguments[2];
    QApplication m_application;
};
