/*
 * Runs the tests on one QtDriver, created after the application; driver() may be called only once
 * main has set the pointer.
 */
#include <gtest/gtest.h>

#include "QtDriver.h"
#include "platform/Application.h"

namespace {

behaviour::QtDriver* theDriver = nullptr;

} // namespace

behaviour::Driver& behaviour::driver() {
    return *theDriver;
}

int main(int argc, char* argv[]) {
    platform::Application application(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    behaviour::QtDriver driver;
    theDriver = &driver;
    return RUN_ALL_TESTS();
}
