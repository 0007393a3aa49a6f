/*
 * Checks the iteration library through the same binding that the sweeps use, against known counts,
 * a plain loop and the exact outlines of the two regions that it spares. The fixture links the
 * library before each test. The last test compares whole grids, so it also depends on iterLimit
 * and on the countGrid that computeGrid leaves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "picture/picture.h"
#include "tests/plain_loop.h"

namespace {

class Iterate : public testing::Test {
protected:
    void SetUp() override { loadIterateLibrary(); }

    static int iterate(double x, double y, double limit) {
        return c_func(iterateFunc, {x, y, limit});
    }
    static bool isSpared(std::complex<double> c) {
        return c_func(cycletestFunc, {c.real(), c.imag()}) == 0;
    }
};

TEST_F(Iterate, GivesThePublishedCountsAtTheNeckOfTheSet) {
    // OEIS A097486
    for (const auto& [y, count] : {std::pair{1.0, 3}, {0.1, 33}, {0.01, 315}, {0.001, 3143}}) {
        // Times y, the count nears pi: 3143 steps at 0.001 give 3.143.
        EXPECT_EQ(iterate(-0.75, y, 10000), count);
    }
}

TEST_F(Iterate, AgreesWithThePlainLoopOnExtremeArguments) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::vector<double> values{0,      -0.0,  0.25,   1,        2,         -2,
                                     5e-324, 1e100, -1e308, infinity, -infinity, std::nan("")};
    for (const double x : values) {
        for (const double y : values) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            for (const int limit : {0, 1, 25})
                EXPECT_EQ(iterate(x, y, limit), plainLoop(x, y, limit));
            // A point further than 2 from the origin escapes, so it must not be spared; infinity
            // and NaN fail the comparison too.
            EXPECT_TRUE(!isSpared({x, y}) || std::hypot(x, y) < 2);
        }
    }
}

TEST_F(Iterate, SparesTheCardioidAndTheDiscUpToTheirEdgesAndNoFurther) {
    // Odd degrees leave out 0, where the cardioid has its cusp.
    for (int degrees = 1; degrees < 360; degrees += 2) {
        for (const double radius : {0.0, 0.5, 1 - 1e-8, 1 + 1e-8}) {
            const std::complex<double> m = std::polar(radius, degrees * std::numbers::pi / 180);
            // This formula takes the circle |m| = 1 to the cardioid's edge, the next one to that
            // of the disc of radius 1/4 around -1.
            EXPECT_EQ(isSpared(m / 2.0 - m * m / 4.0), radius < 1) << m;
            EXPECT_EQ(isSpared(m / 4.0 - 1.0), radius < 1) << m;
        }
    }
}

TEST_F(Iterate, ShortcutsChangeNoPixel) {
    // In the last two, orbits all but stand still before they escape.
    for (const View view : {startView, periodThreeBulb, deepSpiral, viewAround(0.25, 0, 1e-3),
                            viewAround(-2, 0, 1e-12)}) {
        iterLimit = 1000;
        computeGrid(view.x0, view.y0, view.step);
        const auto plain = plainGrid(view, iterLimit);
        for (int i = 0; i < gridRows; ++i) {
            for (int j = 0; j < gridColumns; ++j) {
                const int count = countGrid[i][j];
                // A spared point has the count 0 in the grid but reaches the limit in the plain
                // loop.
                ASSERT_EQ(count == 0 ? iterLimit : count, plain[i][j])
                    << view.x0 << ' ' << i << ' ' << j;
            }
        }
    }
}

}  // namespace
