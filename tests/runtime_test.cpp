/*
 * Checks which names the runtime finds, and how the program ends when it calls a C function that
 * was never linked.
 */
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/process.h"

namespace {

namespace fs = std::filesystem;

TEST(Runtime, NamesAreFoundOnlyWhereTheyAreAskedFor) {
    EXPECT_NE(routine_id("Window1_onOpen"), NO_ROUTINE);
    EXPECT_EQ(routine_id("Window2_onOpen"), NO_ROUTINE);
    EXPECT_EQ(routine_id("printf"), NO_ROUTINE);
    // printf exists in the test program itself, so a search that went beyond the absent library
    // would find it.
    EXPECT_EQ(declare_c_func(open_dll("absent.dll"), "printf", {C_DOUBLE, C_DOUBLE}, C_INT),
              NO_ROUTINE);
}

TEST(RuntimeDeathTest, CrashReportIsNotWrittenThroughALinkAndTheEndOfInputEndsTheWait) {
    const ScratchFolder folder;
    std::ofstream(folder.path / "precious") << "untouched";
    fs::create_symlink("precious", folder.path / "mandelbrot-crash.txt");
    // Runs in the child process of the death test, so the changed directory and input do not reach
    // other tests.
    const auto fail = [&] {
        fs::current_path(folder.path);
        if (std::freopen("/dev/null", "r", stdin)) c_func(1'000'000, {});
    };
    EXPECT_EXIT(fail(), testing::ExitedWithCode(1),
                "not linked.*Cannot write mandelbrot-crash.txt");
    EXPECT_EQ(readFile(folder.path / "precious"), "untouched");
}

}  // namespace
