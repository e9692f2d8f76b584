/*
 * Holds the driver in use; useDriver must run before driver().
 */
#include "Driver.h"

namespace behaviour {
namespace {

Driver* used = nullptr;

} // namespace

Driver& driver() {
    return *used;
}

void useDriver(Driver& driver) {
    used = &driver;
}

} // namespace behaviour
