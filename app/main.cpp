#include <QApplication>

#include "pages/DlgDistance.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DlgDistance page;
    page.createWindow(nullptr);
    page.show();
    return QApplication::exec();
}
