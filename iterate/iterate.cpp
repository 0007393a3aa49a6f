#include "iterate/iterate.h"

namespace {

// More than the rounding error of the two tests below, so neither takes in a point from outside.
constexpr double margin = 1e-14;

bool inMainCardioid(double x, double y) {
    const double fromCusp = x - 0.25;
    const double q = fromCusp * fromCusp + y * y;
    return q * (q + fromCusp) < 0.25 * y * y - margin * q;
}

bool inPeriodTwoDisc(double x, double y) { return (x + 1) * (x + 1) + y * y < 0.0625 - margin; }

}  // namespace

std::int32_t _iterate(double x, double y, std::int32_t limit) {
    double a = 0;
    double b = 0;
    double earlierA = 0;
    double earlierB = 0;
    for (std::int32_t step = 0; step < limit;) {
        const double nextA = (a * a - b * b) + x;
        b = 2 * a * b + y;
        a = nextA;
        ++step;
        if (a * a + b * b > 4) return step;

        // An orbit that meets an earlier value exactly goes round for ever. That value is renewed
        // at every power of two, so that in time it lies on the cycle, however long the cycle is.
        if (a == earlierA && b == earlierB) break;
        if ((step & (step - 1)) == 0) {
            earlierA = a;
            earlierB = b;
        }
    }
    return limit;
}

std::int32_t _cycletest(double x, double y) {
    return inMainCardioid(x, y) || inPeriodTwoDisc(x, y) ? 0 : 1;
}
