/*
 * Gives the time since this unit's static initialisation, rounded down: 1.2349 s becomes 1.234.
 */
#include <chrono>

#include "runtime/runtime.h"

namespace {

const auto processStart = std::chrono::steady_clock::now();

}  // namespace

double clock_seconds() {
    using namespace std::chrono;
    const auto elapsed = floor<milliseconds>(steady_clock::now() - processStart);
    return duration<double>(elapsed).count();
}
