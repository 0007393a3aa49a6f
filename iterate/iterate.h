// iterate.dll: the arithmetic of one point x + yi. It keeps no state, and its shortcuts never
// change a pixel.
#pragma once

#include <cstdint>

extern "C" {

/// Repeats z := z² + (x + yi) from z = 0. Gives the number of the first step after which |z|² > 4,
/// or the limit if there is none within that many steps.
std::int32_t _iterate(double x, double y, std::int32_t limit);

/// Gives 0 only for a point that certainly never escapes.
std::int32_t _cycletest(double x, double y);
}
