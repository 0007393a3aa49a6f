/*
 * Plays scripted events into the viewer on a display in memory and compares the log of drawing
 * calls with the expected one. Each test starts from setUpViewer; run hands the script to WinMain,
 * and afterwards screen.done holds the last step's log while originX, originY and pixelStep hold
 * the view. The expected views come from section, in the same order of operations as the viewer,
 * since they are compared exactly.
 */
#include "viewer/viewer.h"

#include <gmock/gmock.h>

#include "tests/memory_display.h"
#include "tests/plain_loop.h"
#include "toolkit/internal.h"

namespace {

using display::Event;
using testing::ElementsAre;
using testing::IsEmpty;
using Step = MemoryDisplay::Step;

constexpr double startStep = startView.step;

std::string whiteText(const std::string& at, const std::string& text) {
    return "text " + at + " rgb(224,224,224) " + text;
}

const std::string waitText = whiteText("1,20", "Bitte warten....");
const std::string fullPicture = "pixels 1,1 520x480";
// The mirrored picture is drawn as two bitmaps of 240 rows, a full sweep as one of 480. The logs
// therefore tell which kind of sweep has run.
const std::string upperHalf = "pixels 1,1 520x240";
const std::string lowerHalf = "pixels 1,241 520x240";
const std::string erased = "erase rgb(1,1,0)";
// Accepts a whole number or three decimals followed by three zeros, so the duration must come in
// whole milliseconds: "0" or "0.125000", but not "0.125400".
const auto duration =
    testing::MatchesRegex(R"(text 1,1 rgb\(224,224,224\) [0-9]+(\.[0-9]{3}000)?)");

class Viewer : public testing::Test {
protected:
    // The screen and the press point are globals that outlive a test. The screen is replaced
    // before setUpViewer, which makes its controls on it. Tests also call this within a loop to
    // get back to the start view.
    void SetUp() override {
        screen = {};
        pressPoint.reset();
        setUpViewer();
    }

    /// Opens the window and plays the steps; screen.done then holds what the last one did.
    static void run(std::deque<Step> script) {
        screen.script = std::move(script);
        WinMain(Window1, 0);
    }

    /// The event itself carries a wrong position, since only the pointer's is to count.
    static Step mouse(MouseCode code, Point pointer) {
        // Each event comes a second after the one before, too late to count as a double click.
        static std::uint32_t milliseconds = 0;
        return {Event{Event::mouse, Window1, code, {7, 7}, 0, milliseconds += 1000}, pointer};
    }

    // Looks the item up by its text, so the controls must have been made before the script is
    // written.
    static Step choose(const std::string& item) {
        return {Event{Event::menuChoice, screen.items.at(item)}};
    }

    // A step without an event, upon which the window repaints.
    static Step uncover() { return {}; }

    static void expectView(View view) {
        EXPECT_EQ(originX, view.x0);
        EXPECT_EQ(originY, view.y0);
        EXPECT_EQ(pixelStep, view.step);
    }
};

TEST_F(Viewer, StartsWithItsControlsAndTheMirroredPicture) {
    EXPECT_THAT(
        screen.made,
        ElementsAre("window Mandelbrot - Menge 50,50 520x520", "menu Neu/Iteration",
                    "item Neu/Iteration > Neustart (Iter100)", "item Neu/Iteration > Iter25",
                    "item Neu/Iteration > Iter100", "item Neu/Iteration > Iter500",
                    "item Neu/Iteration > Iter1000", "menu Zoom", "item Zoom > Faktor 2",
                    "item Zoom > Faktor 4", "item Zoom > Faktor 8", "menu Hilfe",
                    "item Hilfe > Hife/Info", "window Info und Hilfe 100,100 400x250"));
    // With an empty script the log is that of the window's first appearance, with the end time
    // written at 0,0.
    run({});
    expectView(startView);
    EXPECT_EQ(iterLimit, 100);
    EXPECT_EQ(zoomFactor, 2);
    EXPECT_THAT(screen.done, ElementsAre("show", erased, upperHalf, lowerHalf,
                                         whiteText("0,0", formatValue(endTime))));
}

TEST_F(Viewer, RepaintDrawsTheLastGridAndWritesTheEndTimeAtThePen) {
    // The sweep for Iter25 is a full one and leaves endTime as the start picture set it. The press
    // then moves the pen to 30,40, where the repaint writes that time.
    run({choose("Iter25"), mouse(LEFT_DOWN, {30, 40}), uncover()});
    EXPECT_THAT(screen.done,
                ElementsAre(erased, fullPicture, whiteText("30,40", formatValue(endTime))));
}

TEST_F(Viewer, LeftPressWritesTheCoordinate) {
    // 100 columns of 2.5 / 480 from -2 give -1.479167, and 50 rows from -1.25 give -0.989583.
    run({mouse(LEFT_DOWN, {100, 50})});
    EXPECT_THAT(screen.done, ElementsAre(whiteText("100,50", "{-1.479167,-0.989583}")));
    expectView(startView);
}

TEST_F(Viewer, DragSelectsASectionInEveryDirectionAndSize) {
    struct Drag {
        Point from, to;
        std::string outline, corner, coordinate;
        Point newOrigin;
        int side;
    };
    // clang-format off
    const std::vector<Drag> drags{
        {{100, 50}, {340, 200}, "100,50 240x240", "340,290", "{-0.229167,0.260417}", {100, 50}, 240},
        // With this side, any other order of operations gives another step.
        {{300, 100}, {231, 110}, "231,100 69x69", "231,169", "{-0.796875,-0.369792}", {231, 100}, 69},
        {{300, 400}, {200, 100}, "200,300 100x100", "200,300", "{-0.958333,0.312500}", {200, 100}, 100},
        {{383, 241}, {384, 5}, "383,240 1x1", "384,240", "{0,0}", {383, 5}, 1},
        {{0, 0}, {960, 1}, "0,0 960x960", "960,960", "{3,3.750000}", {0, 0}, 960},
    };
    // clang-format on
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.outline);
        // Without a fresh start each section would be cut from the one before.
        SetUp();
        run({mouse(LEFT_DOWN, drag.from), mouse(LEFT_UP, drag.to)});
        EXPECT_THAT(screen.done, ElementsAre("outline " + drag.outline + " rgb(224,224,224)",
                                             whiteText(drag.corner, drag.coordinate), waitText,
                                             fullPicture, duration));
        expectView(section(startView, drag.newOrigin, (startStep * drag.side) / 480));
    }
}

TEST_F(Viewer, DragWithoutWidthOrHeightOnlyRecomputes) {
    // The three releases lack both width and height, then height, then width. No outline or
    // coordinate is drawn, and the unchanged view is swept again.
    for (const Point to : {Point{100, 50}, Point{300, 50}, Point{100, 300}}) {
        run({mouse(LEFT_DOWN, {100, 50}), mouse(LEFT_UP, to)});
        EXPECT_THAT(screen.done, ElementsAre(waitText, fullPicture, duration));
        expectView(startView);
    }
}

TEST_F(Viewer, ReleaseUsesTheLastPressInTheViewOfTheMoment) {
    // The second release has no press of its own, so it takes 100,50 again, now as a pixel of the
    // first section. Its side is 227 - 100 = 127.
    run({mouse(LEFT_DOWN, {100, 50}), mouse(LEFT_UP, {340, 200}), mouse(LEFT_UP, {227, 60})});
    const View first = section(startView, {100, 50}, startStep / 2);
    expectView(section(first, {100, 50}, first.step * 127 / 480));
}

TEST_F(Viewer, IgnoresOtherMouseEventsAndAReleaseBeforeAnyPress) {
    // The release stands first, but would be ignored in any place, since no code in this list sets
    // the press point.
    for (const MouseCode code :
         {LEFT_UP, MOUSE_MOVE, LEFT_DOUBLE_CLICK, RIGHT_UP, RIGHT_DOUBLE_CLICK, MOUSE_WHEEL}) {
        run({mouse(code, {100, 50})});
        EXPECT_THAT(screen.done, IsEmpty()) << code;
    }
}

TEST_F(Viewer, RightClickZoomsAroundThePointByTheChosenFactor) {
    struct Click {
        int factor;
        Point at;
        std::string outline, point, coordinate, below;
        Point newOrigin;
    };
    // clang-format off
    const std::vector<Click> clicks{
        {2, {260, 240}, "140,120 240x240", "260,240", "{-0.645833,0}", "260,260", {140, 120}},
        {4, {10, 470}, "-50,410 120x120", "10,470", "{-1.947917,1.197917}", "10,490", {-50, 410}},
        {8, {-48, 720}, "-78,690 60x60", "-48,720", "{-2.250000,2.500000}", "-48,740", {-78, 690}},
    };
    // clang-format on
    for (const Click& click : clicks) {
        SetUp();
        const std::string factor = std::to_string(click.factor);
        // Faktor 8 comes first so that Faktor 2, the value at the start, also has to make a
        // change.
        run({choose("Faktor 8"), choose("Faktor " + factor), mouse(RIGHT_DOWN, click.at)});
        EXPECT_THAT(screen.done, ElementsAre("outline " + click.outline + " rgb(224,224,224)",
                                             whiteText(click.point, click.coordinate),
                                             whiteText(click.below, "Zoomfaktor: " + factor),
                                             waitText, fullPicture, duration));
        expectView(section(startView, click.newOrigin, startStep / click.factor));
    }
}

TEST_F(Viewer, LimitCommandsRecomputeTheSameView) {
    for (const int limit : {25, 100, 500, 1000}) {
        SetUp();
        run({mouse(RIGHT_DOWN, {260, 240}), choose("Iter" + std::to_string(limit))});
        // A full sweep is drawn even for the limit 100, and the palette has one entry more than
        // the limit. Only Neustart takes the mirrored way.
        EXPECT_THAT(screen.done, ElementsAre(waitText, fullPicture, duration));
        EXPECT_EQ(palette.size(), limit + 1);
        expectView(section(startView, {140, 120}, startStep / 2));
    }
}

TEST_F(Viewer, NeustartBringsTheStartPictureBackFromAnyExtremeAndKeepsTheFactor) {
    run({});
    const std::vector<Bitmap> start = screen.bitmaps;
    // The smallest double becomes 0 when divided by the factor 8. From 1e307 the click leaves
    // 1.25e306, and the drag over 8995 pixels then overflows to infinity. Neustart must recover
    // from both, as nothing else resets the view here.
    for (const double step : {5e-324, 1e307}) {
        pixelStep = step;
        run({choose("Faktor 8"), choose("Iter25"), mouse(RIGHT_DOWN, {0, 0}),
             mouse(LEFT_DOWN, {5, 5}), mouse(LEFT_UP, {9000, 9}), choose("Neustart (Iter100)")});
        ASSERT_THAT(screen.done, ElementsAre(waitText, upperHalf, lowerHalf, duration));
        EXPECT_TRUE(screen.bitmaps[0].pixels == start[0].pixels);
        EXPECT_TRUE(screen.bitmaps[1].pixels == start[1].pixels);
        expectView(startView);
        EXPECT_EQ(iterLimit, 100);
        EXPECT_EQ(zoomFactor, 8);
    }
}

TEST_F(Viewer, HelpShowsItsSevenLinesAgainAfterItWasClosed) {
    // The log holds only the last step, so these lines prove that the closed window is shown and
    // drawn again.
    run({choose("Hife/Info"), {Event{Event::close, Window3}}, choose("Hife/Info")});
    const auto line = [](int y, const std::string& text) {
        return "other: text 5," + std::to_string(y) + " rgb(0,0,0) " + text;
    };
    EXPECT_THAT(
        screen.done,
        ElementsAre(
            "other: show", "other: erase rgb(1,1,15)",
            line(5, "Programmiert vom Mandelbrot-Team, Dezember 2026"),
            line(30, "Funktionen des Programms:"),
            line(55, "Linke Maustaste: Ausschnitt durch Ziehen bei gedrückter Maustaste auswählen"),
            line(75, "Rechte Maustaste: Zoomen durch Klicken mit rechter Maustaste,"),
            line(90, "Zoomfaktor über Menu wählbar."),
            line(110, "Iterationtiefe über Menu wählbar"),
            line(190, std::string(37, ' ') + "----Quellmar is really easy !----")));
}

}  // namespace
