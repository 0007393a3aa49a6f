/*
 * Runs both sweeps with a recording library in place of a computing one, then compares the calls,
 * the grid, the palette and the two times. SetUp links the two functions from recording.dll and
 * empties its list of calls, so it has to come before a sweep. expectSweep compares the whole
 * list, so a test calls it after a single sweep.
 */
#include "picture/picture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "tests/fixtures/recording.h"
#include "tests/process.h"

namespace {

using Entry = std::array<int, 3>;

class Sweeps : public testing::Test {
protected:
    // No power of two in it, so that any other order of operations shows in the last bits.
    static constexpr double x0 = -0.7436;
    static constexpr double y0 = 0.1318;
    static constexpr double step = 0.001 / 3;

    void SetUp() override {
        Library library = open_dll("recording.dll");
        iterateFunc = declare_c_func(library, "_iterate", {C_DOUBLE, C_DOUBLE, C_INT}, C_INT);
        cycletestFunc = declare_c_func(library, "_cycletest", {C_DOUBLE, C_DOUBLE}, C_INT);
        calls = static_cast<std::vector<Call>*>(dlsym(library, "recordedCalls"));
        ASSERT_NE(calls, nullptr);
        calls->clear();
    }

    // Builds the calls a sweep must make: for each point cycletest, recorded with limit 0, then
    // iterate with the given limit unless cycletest answered 0. Such a point keeps 0 in the grid.
    void expectSweep(int rows, int limit) const {
        std::vector<Call> expectedCalls;
        std::vector expectedGrid(rows, std::vector<std::int32_t>(520));
        double y = y0;
        for (int point = 0; point < rows * 520; ++point) {
            const int column = point % 520;
            // y grows by one addition per row, while x is multiplied afresh from column + 1, so
            // the first point is x0 + step, y0. The comparison is exact, so the rounding must
            // agree too.
            if (point > 0 && column == 0) y += step;
            const double x = x0 + (column + 1) * step;
            expectedCalls.push_back({x, y, 0});
            if (cycletestAnswer(point) == 0) continue;
            expectedCalls.push_back({x, y, limit});
            expectedGrid[point / 520][column] = iterateAnswer(point);
        }
        EXPECT_TRUE(*calls == expectedCalls);
        EXPECT_TRUE(countGrid == expectedGrid);
    }

    std::vector<Call>* calls = nullptr;
};

TEST_F(Sweeps, FullSweepAsksAboutEveryPointInOrderAndToTheLastBit) {
    iterLimit = 500;
    computeGrid(x0, y0, step);
    expectSweep(480, 500);
}

TEST_F(Sweeps, MirroredSweepTakesHalfTheRowsAndAlwaysTheLimit100) {
    iterLimit = 500;
    computeMirroredGrid(x0, y0, step);
    expectSweep(240, 100);
    EXPECT_EQ(palette.size(), 100);
    EXPECT_EQ(palette.front(), (Entry{0, 0, 0}));
    EXPECT_EQ(palette.back(), (Entry{500, 0, 1000}));
}

TEST_F(Sweeps, FullPaletteIsBlackAtBothEnds) {
    // The larger limit comes first, so the palette must also shrink, from 1001 entries to 26.
    for (const int limit : {1000, 25}) {
        iterLimit = limit;
        computeGrid(x0, y0, step);
        ASSERT_EQ(palette.size(), limit + 1);
        EXPECT_EQ(palette[0], (Entry{0, 0, 0}));
        EXPECT_EQ(palette[1], (Entry{10, 0, 20}));
        EXPECT_EQ(palette[limit - 1], (Entry{5 * limit, 0, 10 * limit}));
        EXPECT_EQ(palette[limit], (Entry{0, 0, 0}));
    }
}

TEST_F(Sweeps, OnlyTheMirroredSweepSetsTheEndTime) {
    ASSERT_TRUE(eventually([] { return clock_seconds() > 0; }));
    computeMirroredGrid(x0, y0, step);
    const double mirroredEnd = endTime;
    EXPECT_EQ(mirrorMode, 1);
    EXPECT_GT(startTime, 0);
    EXPECT_GE(endTime, startTime);

    // Without this wait the new start could equal the earlier end, and the strict comparison below
    // would fail.
    ASSERT_TRUE(eventually([&] { return clock_seconds() > mirroredEnd; }));
    computeGrid(x0, y0, step);
    EXPECT_EQ(mirrorMode, 0);
    EXPECT_GT(startTime, mirroredEnd);
    EXPECT_EQ(endTime, mirroredEnd);
}

}  // namespace
