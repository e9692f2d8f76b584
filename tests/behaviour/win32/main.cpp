/*
 * Runs the GoogleTest suite in a second thread while the main thread serves the windows.
 */
#include <gtest/gtest.h>

#include "Win32Driver.h"
#include "platform/Application.h"

int main(int argc, char* argv[]) {
    platform::Application application(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    behaviour::Win32Driver driver;
    behaviour::useDriver(driver);
    return driver.run([] { return RUN_ALL_TESTS(); });
}
