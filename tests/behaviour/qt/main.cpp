/*
 * Runs the tests on the Qt driver, built after the application because its message watcher needs
 * qApp.
 */
#include <gtest/gtest.h>

#include "QtDriver.h"
#include "platform/Application.h"

int main(int argc, char* argv[]) {
    platform::Application application(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    behaviour::QtDriver driver;
    behaviour::useDriver(driver);
    return RUN_ALL_TESTS();
}
