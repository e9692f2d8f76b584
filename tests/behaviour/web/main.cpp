/*
 * Runs the tests against the web driver and gives the harness their status.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "WebDriver.h"
#include "platform/Application.h"

int main(int argc, char* argv[]) {
    // Leaving the lambda destroys the driver and the application before the harness hears of the
    // end.
    const int status = [&] {
        platform::Application application(argv[0]);
        testing::InitGoogleTest(&argc, argv);
        behaviour::WebDriver driver;
        behaviour::useDriver(driver);
        return RUN_ALL_TESTS();
    }();
    harness::end(status);
    return status;
}
