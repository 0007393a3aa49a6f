/*
 * Tests the toolkit against a display in memory: number formatting, palette colours, double
 * clicks, the text font and the warning boxes. makeWindow replaces the shared screen, so a script
 * or answers must be set after it, not before. Mouse events take the whole way from the script
 * through WinMain to Probe_onMouse, which notes their codes in mouseCodes.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "tests/memory_display.h"
#include "tests/process.h"
#include "toolkit/internal.h"

namespace {

std::vector<int> mouseCodes;

}  // namespace

// C linkage keeps the name unmangled, so that routine_id can find it as "Probe_onMouse".
extern "C" void Probe_onMouse(int event, int /*x*/, int /*y*/, int /*keys*/) {
    mouseCodes.push_back(event);
}

namespace {

ControlId makeWindow() {
    screen = {};
    return createEx(WINDOW, "Probe", 0, 0, 0, 100, 100, 0, 0);
}

TEST(Toolkit, WritesSmallWholeNumbersPlainAndOthersWithSixDecimals) {
    // Whole numbers from -2^30 to 2^30 - 1 are written plain; one step beyond either end brings
    // the six decimals. Negative zero and a negative NaN lose their sign.
    const std::vector<std::pair<double, std::string>> cases{
        {2, "2"},
        {-0.0, "0"},
        {0.438, "0.438000"},
        {-1.4791666666, "-1.479167"},
        {1073741823, "1073741823"},
        {1073741824, "1073741824.000000"},
        {-1073741824, "-1073741824"},
        {-1073741825, "-1073741825.000000"},
        {-std::numeric_limits<double>::max(), std::to_string(-std::numeric_limits<double>::max())},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {-std::nan(""), "nan"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatValue(value), text);
}

TEST(Toolkit, ColoursAreLowBytesAndCountsWithoutAnEntryAreBlack) {
    // The palette has two entries, so the counts 2, -1, 257 and the smallest int have none. 257 is
    // there because its low byte is 1, which would pick the second entry if the count were cut as
    // the colours are. Colours do keep the low byte: 500 - 256 = 244, 256 gives 0 and 1000 - 3 *
    // 256 = 232.
    const Bitmap bitmap = makePaletteBitmap(
        {{{1, 2, 3}, {500, 256, 1000}}, {{0, 1, 2}, {-1, 257, std::numeric_limits<int>::min()}}});
    EXPECT_EQ(bitmap.width, 3);
    EXPECT_EQ(bitmap.height, 2);
    EXPECT_EQ(bitmap.pixels,
              (std::vector<Color>{{1, 2, 3}, {244, 0, 232}, BLACK, BLACK, BLACK, BLACK}));
}

TEST(Toolkit, TellsDoubleClicksByButtonTimeAndDistance) {
    struct Press {
        MouseCode code;
        std::uint32_t milliseconds;
        Point position;
        int arrivesAs;
    };
    // clang-format off
    const std::vector<Press> presses{
        {LEFT_DOWN, 0, {10, 10}, 513},
        {LEFT_UP, 100, {10, 10}, 514},
        {LEFT_DOWN, 500, {12, 8}, 515},
        {LEFT_DOWN, 510, {12, 8}, 513},  // a third press
        {LEFT_DOWN, 1011, {12, 8}, 513},  // too late
        {LEFT_DOWN, 1020, {9, 8}, 513},  // too far across
        {LEFT_DOWN, 1030, {9, 11}, 513},  // too far down
        {RIGHT_DOWN, 1040, {9, 11}, 516},  // another button
        {RIGHT_DOWN, 1050, {9, 11}, 518},
        {RIGHT_DOWN, 0xFFFFFFF0, {9, 11}, 516},
        {RIGHT_DOWN, 5, {9, 11}, 518},  // the clock has wrapped round
        {MOUSE_WHEEL, 6, {9, 11}, 522},
    };
    // clang-format on
    const ControlId window = makeWindow();
    std::vector<int> expected;
    for (const auto& [code, milliseconds, position, arrivesAs] : presses) {
        screen.script.push_back(
            {{{display::Event::mouse, window, code, position, 0, milliseconds}}});
        expected.push_back(arrivesAs);
    }
    mouseCodes.clear();
    enableHandlerTables(1);
    mouseHandlers[window] = routine_id("Probe_onMouse");
    WinMain(window, 0);
    EXPECT_EQ(mouseCodes, expected);
}

TEST(Toolkit, TakesTheTextFontFromTheEnvironmentIfItIsWellFormed) {
    struct Case {
        const char* variable;
        const char* face;
        int pixels;
        int complaints;
    };
    const char* usual = "Liberation Sans";
    // Sizes from 4 to 72 are taken and turned into pixels at 4/3, so 72 gives 96 and 4 gives 5. A
    // malformed font entry falls back to the usual face and 11 pixels with one line of complaint;
    // other keys are passed over silently.
    for (const auto& [variable, face, pixels, complaints] : std::vector<Case>{
             {"", usual, 11, 0},
             {"myfont=Serif,9;;junk", usual, 11, 0},
             {"a=b; font = Liberation Mono, 72;c=d", "Liberation Mono", 96, 0},
             {"font=MS Sans Serif,4", usual, 5, 0},
             {"font=Serif,3", usual, 11, 1},
             {"font=Serif,73", usual, 11, 1},
             {"font=Serif,9pt", usual, 11, 1},
             {"font=Serif,99999999999", usual, 11, 1},
             {"font=Serif", usual, 11, 1},
             {"font=,9", usual, 11, 1},
         }) {
        SCOPED_TRACE(variable);
        setenv("w32Defaults", variable, 1);
        testing::internal::CaptureStderr();
        const display::Font font = textFont();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(font.face, face);
        EXPECT_EQ(font.pixels, pixels);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), complaints);
    }
    unsetenv("w32Defaults");
}

TEST(ToolkitDeathTest, WarningsGoOnAfterYesFallSilentAfterNoAndEndTheProgramAfterCancel) {
    const ScratchFolder folder;
    // The first and third bitmaps are empty and fail at GetObject. The second has one pixel and
    // gets as far as CreateCompatibleDC, so the two messages can be told apart.
    const auto failThrice = [&](std::deque<std::string> answers) {
        std::filesystem::current_path(folder.path);
        if (!std::freopen("/dev/null", "r", stdin)) return;
        const ControlId hidden = makeWindow();
        screen.answers = std::move(answers);
        drawBitmap(hidden, makePaletteBitmap({{}, {}}), 1, 1);
        drawBitmap(hidden, makePaletteBitmap({{}, {{0}}}), 1, 1);
        drawBitmap(hidden, makePaletteBitmap({{}, {}}), 1, 1);
        run_cleanup(0);
    };
    const std::string twoBoxes =
        "^[^\n]* - Error Warning: drawBitmap:GetObject failed.\n"
        "[^\n]* - Error Warning: drawBitmap:CreateCompatibleDC failed.\n";
    // The $ proves that the third failure stays silent after "No"; run_cleanup then ends the
    // program with 0. After "Cancel" the third call is not reached.
    EXPECT_EXIT(failThrice({"Yes", "No"}), testing::ExitedWithCode(0), twoBoxes + "$");
    EXPECT_EXIT(failThrice({"Yes", "Cancel"}), testing::ExitedWithCode(1),
                twoBoxes + "Fatal error");
}

}  // namespace
