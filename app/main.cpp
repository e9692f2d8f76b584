#include "app/CVelkCalcApp.h"

int main(int, char* argv[]) {
    CVelkCalcApp application(argv[0]);
    return application.initInstance();
}
