// What only a real window can get wrong, tried on the built program with real input.
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "tests/plain_loop.h"

// Last, since the macros of X would break the headers above.
#include <X11/keysym.h>
#include "tests/desktop.h"

namespace {

namespace fs = std::filesystem;
using testing::AssertionResult;
using testing::HasSubstr;

const fs::path buildFolder = BUILD_DIR;
const std::string mainTitle = "Mandelbrot - Menge";
const std::string helpTitle = "Info und Hilfe";

// The menu bar lies inside the main window, so its client coordinates begin 20 pixels further
// down.
constexpr int barHeight = 20;
constexpr unsigned long grey = 0xC0C0C0;
constexpr unsigned long white = 0xE0E0E0;

/// The colours that the client area should show, worked out without any of the program's code.
class Expected {
public:
    Expected() = default;  ///< nothing but background

    Expected(View view, int limit, bool mirrored = false) {
        const auto grid = plainGrid(view, limit);
        for (int y = 1; y <= 480; ++y) {
            for (int x = 1; x <= 520; ++x) {
                // Below the middle a mirrored picture repeats the upper rows in reverse: y 241
                // takes row 239, as y 240 does, and y 480 takes row 0.
                const int count = grid[mirrored && y > 240 ? 480 - y : y - 1][x - 1];
                // Points that reached the limit are black. A count of 60 uses entry 61, whose red
                // is 305 % 256 = 49 and whose blue is 610 % 256 = 98; green is always 0.
                const int entry = count == limit ? 0 : count + 1;
                pixels_[y * side + x] = 5 * entry % 256 << 16 | 10 * entry % 256;
            }
        }
    }

    // Returns a copy with the four edges drawn one pixel thick inside the square: a size of 240 at
    // x 140 ends at 379.
    Expected withSquare(Point corner, int size) const {
        Expected marked = *this;
        for (int along = 0; along < size; ++along) {
            for (const int edge : {0, size - 1}) {
                marked.pixels_[(corner.y + edge) * side + corner.x + along] = white;
                marked.pixels_[(corner.y + along) * side + corner.x + edge] = white;
            }
        }
        return marked;
    }

    // x must stay below 1024, or the pixel would come from the next row.
    unsigned long at(int x, int y) const { return pixels_.at(y * side + x); }

private:
    static constexpr int side = 1024;
    // Larger than the picture, so that an enlarged window can be compared as well; whatever the
    // picture does not cover stays background.
    std::vector<unsigned long> pixels_ = std::vector(std::size_t{side} * side, grey);
};

Expected startPicture() { return {startView, 100, true}; }

// The area that a line of text may change. It has to be wide enough for the whole text, since a
// changed pixel outside it counts as wrong.
Rect textAt(int x, int y, int width = 130) { return {x, y, width, 14}; }

const Rect seconds = textAt(0, 0, 60);
const Rect waitText = textAt(1, 20);

// Where to click for a menu item: the x of the menu's title in the bar, and the item's place in
// the list, counted from 0.
struct Item {
    int menuX;
    int row;
};
constexpr Item neustart{30, 0};
constexpr Item iter25{30, 1};
constexpr Item iter500{30, 3};
constexpr Item faktor4{100, 1};
constexpr Item hilfe{140, 0};

// Runs the built program on a desktop of its own and judges it by the pixels on the screen, its
// output and its exit status. A test calls start, or launch where the start picture is not to be
// awaited, then acts through press, click and choose and waits with shows. Coordinates are those
// of the main window's client area, turned into desktop coordinates at the moment of use, so they
// hold after the window has moved.
class RealWindow : public testing::Test {
protected:
    void SetUp() override { desktop.startWindowManager(); }

    /// Copies the program, with this library beside it, and starts it from a third folder.
    void launch(const std::string& library, const std::string& name = "mandelbrot") {
        const auto replace = fs::copy_options::overwrite_existing;
        fs::copy_file(buildFolder / name, installed.path / name, replace);
        // Removed first, since the copy below fails if the file exists, and since an empty name
        // must leave no library at all.
        fs::remove(installed.path / "iterate.dll");
        // An absolute path in library replaces the build folder, which is how the truncated copy
        // gets here.
        if (!library.empty()) fs::copy(buildFolder / library, installed.path / "iterate.dll");
        // A program from an earlier launch is ended before the new one starts.
        program.emplace(std::vector<std::string>{installed.path / name}, current.path,
                        desktop.settings());
    }

    // Returns once the whole start picture stands. A failed assertion only leaves this method,
    // hence the ASSERT_NO_FATAL_FAILURE around the calls.
    void start(const std::string& library = "iterate.dll") {
        launch(library);
        window = desktop.waitFor(mainTitle);
        ASSERT_TRUE(shows(startPicture(), {seconds}));
    }

    void expectCleanExit() {
        desktop.close(window);
        EXPECT_EQ(program->exitStatus(), 0);
        EXPECT_EQ(program->output(), "");
    }

    // Waits for the prompt first, since by then the message and the crash report are expected to
    // be there. The program must stay until Enter is pressed, and then end with 1.
    void expectFatalEnd(const std::string& message) {
        ASSERT_TRUE(
            eventually([&] { return program->output().find("Enter") != std::string::npos; }));
        EXPECT_THAT(program->output(), HasSubstr(message));
        EXPECT_THAT(readFile(current.path / "mandelbrot-crash.txt"), HasSubstr(message));
        EXPECT_EQ(desktop.find(mainTitle), 0);
        EXPECT_TRUE(program->isRunning());
        program->pressEnter();
        EXPECT_EQ(program->exitStatus(), 1);
        EXPECT_THAT(program->output(), testing::EndsWith("Enter to end the program.\n"));
    }

    Rect clientArea(Window of) const {
        const Rect inner = desktop.inner(of);
        const int top = of == window ? barHeight : 0;
        return {inner.x, inner.y + top, inner.width, inner.height - top};
    }

    std::vector<unsigned long> look(Rect area) const {
        const Rect client = clientArea(window);
        return desktop.look({client.x + area.x, client.y + area.y, area.width, area.height});
    }

    /// Empty if every pixel is as expected, but for something written in each of the text areas.
    std::string mismatch(Window in, const Expected& expected,
                         const std::vector<Rect>& texts) const {
        const Rect client = clientArea(in);
        const auto pixels = desktop.look(client);
        std::vector<bool> written(texts.size());
        for (int i = 0; i < std::ssize(pixels); ++i) {
            const int x = i % client.width;
            const int y = i / client.width;
            if (pixels[i] == expected.at(x, y)) continue;
            // Picks the first area that contains the pixel, so areas that overlap could leave the
            // later one looking blank.
            const auto text = std::find_if(texts.begin(), texts.end(), [&](Rect area) {
                return x >= area.x && x < area.x + area.width && y >= area.y &&
                       y < area.y + area.height;
            });
            if (text == texts.end())
                return "wrong at " + std::to_string(x) + ',' + std::to_string(y);
            written[text - texts.begin()] = true;
        }
        const auto blank = std::find(written.begin(), written.end(), false);
        return blank == written.end() ? "" : "no text " + std::to_string(blank - written.begin());
    }

    // Repeats the comparison until it succeeds or the time runs out, and then reports the last
    // fault along with the program's output. Without a window given, the main one is meant.
    AssertionResult shows(const Expected& expected, const std::vector<Rect>& texts, Window in = 0) {
        std::string fault;
        eventually([&] { return (fault = mismatch(in ? in : window, expected, texts)).empty(); });
        return AssertionResult(fault.empty()) << fault << ' ' << program->output();
    }

    void moveTo(Point point) const {
        const Rect client = clientArea(window);
        desktop.moveTo({client.x + point.x, client.y + point.y});
    }

    // Leaves the button down, so that a test can move the pointer before it releases.
    void press(Point point, unsigned button = Button1) const {
        moveTo(point);
        desktop.press(button);
    }

    void click(Point point, unsigned button = Button1) const {
        press(point, button);
        desktop.release(button);
    }

    // The bar lies above the client area, so its middle is at y -10.
    void openMenu(Item item) const { click({item.menuX, -barHeight / 2}); }

    // This spot lies over the picture, whose colours have no green, so grey there can only be the
    // open menu.
    bool showsMenuOf(Item item) const {
        return eventually([&] { return look({item.menuX + 25, 16, 1, 1}).at(0) == grey; });
    }

    void choose(Item item) const {
        openMenu(item);
        // The rows are 17 pixels apart, the first centred at 9: row 1 is clicked at 26, row 3 at
        // 60.
        click({item.menuX, 9 + 17 * item.row});
    }

    /// With holding.dll: does what starts a sweep, and returns while that sweep stands still.
    void holdSweep(const std::function<void()>& action) const {
        // The file has to exist before the action, or the sweep could run through without
        // stopping. "held" then appears once the sweep stands still.
        std::ofstream(current.path / "hold").close();
        action();
        ASSERT_TRUE(eventually([&] { return fs::exists(current.path / "held"); }));
    }

    void releaseSweep() const { fs::remove(current.path / "hold"); }

    // Members are destroyed from the last to the first: the program ends before its folders are
    // removed, and the desktop goes last.
    Desktop desktop;
    ScratchFolder installed;
    ScratchFolder current;
    std::optional<Process> program;
    Window window = 0;
};

// The empty SetUp leaves the window manager out, so the program's windows get no frame and no help
// with the focus.
class WithoutWindowManager : public RealWindow {
    void SetUp() override {}
};

TEST_F(RealWindow, ShowsTheStartPictureAndRepaintsOnlyWhatNeedsIt) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(desktop.outer(window) == (Rect{50, 50, 520, 520}));
    desktop.type(XK_Escape);

    press({100, 50});
    // Press and picture must have settled before the pixels are kept for the comparison below.
    ASSERT_TRUE(shows(startPicture(), {seconds, textAt(100, 50)}));
    const auto coordinate = look(textAt(100, 50));

    desktop.place(window, {80, 90, 700, 600});
    // Exposes the corner with the number. The repaint writes the end time at the pen, now at
    // 100,50 and outside this area, so the corner turns blank and the coordinate stays as it was,
    // pixel for pixel.
    desktop.expose(window, {0, barHeight, 70, 30});
    ASSERT_TRUE(shows(startPicture(), {textAt(100, 50)}));
    EXPECT_EQ(look(textAt(100, 50)), coordinate);

    // At this size nearly the whole content is lost, so everything has to be painted again once
    // the window grows. The text at 100,50 may then be another one.
    desktop.place(window, {80, 90, 1, 1});
    desktop.place(window, {80, 90, 600, 560});
    ASSERT_TRUE(shows(startPicture(), {textAt(100, 50)}));
    expectCleanExit();
    // No crash report or other file may be left in the current directory.
    EXPECT_TRUE(fs::is_empty(current.path));
}

TEST_F(RealWindow, TourThroughADragARightClickAndTheMenus) {
    ASSERT_NO_FATAL_FAILURE(start());
    press({100, 50});
    // The program asks for the pointer's position when it handles the press, so the pointer must
    // rest until the coordinate shows.
    ASSERT_TRUE(shows(startPicture(), {seconds, textAt(100, 50)}));
    moveTo({340, 200});
    desktop.release(Button1);
    // The drag is 240 wide, half of 480, so the step is halved.
    View view = section(startView, {100, 50}, startView.step / 2);
    ASSERT_TRUE(shows({view, 100}, {seconds}));

    choose(faktor4);
    click({280, 320}, Button3);
    // Factor 4 gives a square of 120 around 280,320, so its corner is 220,260.
    view = section(view, {220, 260}, view.step / 4);
    ASSERT_TRUE(shows({view, 100}, {seconds}));

    choose(iter500);
    ASSERT_TRUE(shows({view, 500}, {seconds}));
    choose(neustart);
    ASSERT_TRUE(shows(startPicture(), {seconds}));
    expectCleanExit();
}

TEST_F(RealWindow, MarksShowDuringASweepAndInputWaitsInOrder) {
    ASSERT_NO_FATAL_FAILURE(start("holding.dll"));
    holdSweep([&] { click({260, 240}, Button3); });
    // The old picture is still there during the sweep, with the square, the coordinate, the factor
    // and the request to wait drawn over it.
    ASSERT_TRUE(shows(startPicture().withSquare({140, 120}, 240),
                      {seconds, waitText, textAt(260, 240, 100), textAt(260, 260, 100)}));

    // All this input arrives while the sweep stands still. Handled in order, it gives a quarter of
    // the first section with the limit 25; if the click overtook a choice, the factor or the limit
    // would be another.
    choose(faktor4);
    choose(iter25);
    click({250, 200}, Button3);
    releaseSweep();
    const View first = section(startView, {140, 120}, startView.step / 2);
    ASSERT_TRUE(shows({section(first, {190, 140}, first.step / 4), 25}, {seconds}));
    expectCleanExit();
}

TEST_F(RealWindow, MenuIsGoneBeforeItsSweepAndTheDurationStaysUntilARepaint) {
    const auto now = std::chrono::steady_clock::now;
    const auto launched = now();
    ASSERT_NO_FATAL_FAILURE(start("holding.dll"));
    // Covers the time from before the launch until the start picture was seen, so the end time
    // that a repaint writes cannot be larger.
    const auto startUp = now() - launched;

    holdSweep([&] { choose(iter25); });
    const auto held = now();
    // No area is allowed for the menu, so a remainder of it on the picture fails here.
    ASSERT_TRUE(shows(startPicture(), {seconds, waitText}));
    // A sweep that outlasts the start-up cannot write the same number as a repaint does.
    ASSERT_TRUE(eventually([&] { return now() - held > startUp; }));
    releaseSweep();
    const Expected picture(startView, 25);
    ASSERT_TRUE(shows(picture, {seconds}));

    choose(hilfe);  // once this is answered, any late repaint has happened
    desktop.close(desktop.waitFor(helpTitle));
    ASSERT_TRUE(shows(picture, {seconds}));
    const auto duration = look(seconds);
    // Exposes the corner, so that the repaint writes the end time over the duration.
    desktop.expose(window, {0, barHeight, 70, 30});
    ASSERT_TRUE(shows(picture, {seconds}));
    EXPECT_NE(look(seconds), duration);
    expectCleanExit();
}

TEST_F(RealWindow, MenusOtherButtonsAndReleasesOutsideDoNotZoom) {
    ASSERT_NO_FATAL_FAILURE(start());
    press({300, 300});
    ASSERT_TRUE(shows(startPicture(), {seconds, textAt(300, 300)}));
    // Beyond the right edge of the window. The release there must not select a section from the
    // press at 300,300.
    moveTo({700, 400});
    desktop.release(Button1);
    // Button 3 is left out, since that is the one that zooms.
    for (const unsigned button : {2, 4, 5, 8}) click({200, 200}, button);

    openMenu(faktor4);
    ASSERT_TRUE(showsMenuOf(faktor4));
    // A press beside the open menu only closes it: no text is expected at 400,100, and the release
    // after it does not select anything.
    press({400, 100});
    ASSERT_TRUE(shows(startPicture(), {seconds, textAt(300, 300)}));
    desktop.release(Button1);

    // Shows that the program takes ordinary presses again after the menu has closed.
    press({50, 400});
    ASSERT_TRUE(shows(startPicture(), {seconds, textAt(300, 300), textAt(50, 400)}));
    expectCleanExit();
}

TEST_F(RealWindow, OpenMenuFollowsThePointerAndDoesNotKeepTheProgramFromEnding) {
    ASSERT_NO_FATAL_FAILURE(start());
    openMenu(neustart);
    // The middles of rows 1 and 3; the row under the pointer turns dark blue. The menu is left
    // open for the clean exit that follows.
    for (const int y : {26, 60}) {
        moveTo({30, y});
        ASSERT_TRUE(eventually([&] { return look({80, y, 1, 1}).at(0) == 0x000080; })) << y;
    }
    expectCleanExit();
}

TEST_F(RealWindow, NoKeyDoesHarmInAnOpenMenuAndTheArrowsChoose) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (const Item item : {neustart, hilfe}) {
        openMenu(item);
        ASSERT_TRUE(showsMenuOf(item));
        // Takes the pointer off the menu, so that only the keys act on it.
        moveTo({300, 300});
        desktop.type(XK_BackSpace);
        desktop.typeWith(XK_Shift_L, XK_Tab);
        desktop.type(XK_Tab);  // in the last menu, this sets the trap for the next key
        desktop.type(XK_Up);
        desktop.type(XK_Escape);
        ASSERT_TRUE(shows(startPicture(), {seconds}));
    }

    openMenu(faktor4);
    ASSERT_TRUE(showsMenuOf(faktor4));
    // Left goes to the first menu with no row chosen yet. Three times Down leads to rows 0, 1 and
    // 2, Up goes back to row 1, and Return takes Iter25.
    for (const KeySym key : {XK_Left, XK_Down, XK_Down, XK_Down, XK_Up, XK_Return}) {
        desktop.type(key);
    }
    ASSERT_TRUE(shows({startView, 25}, {seconds}));
    expectCleanExit();
}

TEST_F(RealWindow, MenuOpensUnderItsTitleAfterAMoveThatWasNotAnnounced) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The clicks of choose follow the real position, so they hit the title. A menu opened at the
    // position last announced would lie elsewhere, and the click on its row would miss.
    desktop.moveSecretly(window, {300, 200});
    choose(iter25);
    ASSERT_TRUE(shows({startView, 25}, {seconds}));
    EXPECT_TRUE(desktop.outer(window) == (Rect{300, 200, 520, 520}));
    expectCleanExit();
}

TEST_F(RealWindow, HelpComesBackInFrontAsItLastWasInItsNormalState) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(desktop.find(helpTitle), 0);
    // One area for each line of the help text. The last starts at 110, since its text begins with
    // blanks.
    const std::vector lines{textAt(5, 5, 280),    textAt(5, 30, 160), textAt(5, 55, 390),
                            textAt(5, 75, 330),   textAt(5, 90, 170), textAt(5, 110, 170),
                            textAt(110, 190, 170)};
    choose(hilfe);
    Window help = desktop.waitFor(helpTitle);
    // An empty Expected is plain background, so nothing but the seven lines may show.
    ASSERT_TRUE(shows({}, lines, help));
    EXPECT_TRUE(desktop.outer(help) == (Rect{100, 100, 400, 250}));

    const Rect moved{300, 250, 450, 300};
    desktop.place(help, moved);
    ASSERT_TRUE(shows({}, lines, help));

    const auto waitUntilGone = [&] {
        EXPECT_TRUE(eventually([&] { return !desktop.find(helpTitle); }));
    };
    const auto maximise = [&] {
        // The normal width is 450, so more than 1000 can only come from maximising.
        desktop.maximise(help);
        EXPECT_TRUE(eventually([&] { return desktop.inner(help).width > 1000; }));
    };
    // Each case begins with the window as the one before left it, back in its normal state.
    // Whatever was done to it, it must return with the size and place of moved.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"covered", [] {}},
        {"closed", [&] { desktop.close(help), waitUntilGone(); }},
        {"minimised", [&] { desktop.minimise(help), waitUntilGone(); }},
        {"maximised", maximise},
        {"maximised, minimised", [&] { maximise(), desktop.minimise(help), waitUntilGone(); }},
        {"maximised, closed", [&] { maximise(), desktop.close(help), waitUntilGone(); }},
    };
    for (const auto& [name, putAway] : cases) {
        SCOPED_TRACE(name);
        putAway();
        desktop.activate(window);
        // The main window must have the focus first, or the check below could pass on a focus that
        // help had never lost.
        ASSERT_TRUE(eventually([&] { return desktop.focus() == window; }));
        choose(hilfe);
        // Looked up again, since the window may have been gone in between.
        help = desktop.waitFor(helpTitle);
        ASSERT_TRUE(
            eventually([&] { return desktop.inner(help) == moved && desktop.focus() == help; }));
        ASSERT_TRUE(shows({}, lines, help));
    }

    // Partly beyond the edge of the desktop, and expected back at exactly this place.
    const Rect overTheEdge{800, 650, 400, 200};
    desktop.place(help, overTheEdge);
    desktop.close(help);
    waitUntilGone();
    choose(hilfe);
    help = desktop.waitFor(helpTitle);
    EXPECT_TRUE(eventually([&] { return desktop.inner(help) == overTheEdge; }));
    expectCleanExit();
}

TEST_F(RealWindow, MissingLibraryOrFunctionIsFatalBeforeTheWindowShows) {
    // The current directory is not searched.
    fs::copy(buildFolder / "iterate.dll", current.path);
    const fs::path truncated = current.path / "truncated.dll";
    fs::copy(buildFolder / "iterate.dll", truncated);
    // Keeps the start of the file with its header, so it is recognised as a library but turns out
    // to be incomplete.
    fs::resize_file(truncated, 4096);
    const std::string linkFailure = R"(" could not be linked from "iterate.dll" ()";
    struct Case {
        std::string library, function, reason;
    };
    // _cycletest is linked first, so it is the one named when the library cannot be loaded at all.
    // Only a library that lacks nothing but _iterate gets as far as naming that. The message
    // speaks of iterate.dll in each case, since launch copies the file under that name.
    for (const auto& [library, function, reason] : std::vector<Case>{
             {"", "_cycletest", "No such file"},
             {"CMakeCache.txt", "_cycletest", "invalid ELF header"},
             {truncated, "_cycletest", "incomplete"},
             {"misnamed.dll", "_cycletest", "undefined symbol: _cycletest"},
             {"without_iterate.dll", "_iterate", "undefined symbol: _iterate"},
         }) {
        SCOPED_TRACE(library);
        launch(library);
        expectFatalEnd(function + linkFailure);
        EXPECT_THAT(program->output(), HasSubstr(reason));
    }
}

TEST_F(RealWindow, BoxesAreRealAndNeverRunAPaintWithinAPaint) {
    launch("", "failing_program");
    window = desktop.waitFor("Shown");
    const Window warning = desktop.waitFor("Win32Lib AppWindow - Error Warning");
    // Asks for a repaint while the warning box is still open.
    desktop.expose(window, {0, 0, 50, 50});
    const Rect box = desktop.inner(warning);
    desktop.moveTo({box.x + box.width - 138, box.y + box.height - 24});  // No
    desktop.press(Button1);
    desktop.release(Button1);
    // Two paints one after the other print ()(), while one inside the other would print (().
    ASSERT_TRUE(eventually([&] { return program->output().starts_with("()()"); }))
        << program->output();

    click({20, 20});
    desktop.close(desktop.waitFor("Win32Lib AppWindow - Fatal Error"));
    expectFatalEnd("ScreenToClient failed.");
}

TEST_F(WithoutWindowManager, HasNoFrameAndCanBeClosedDuringASweep) {
    ASSERT_NO_FATAL_FAILURE(start("holding.dll"));
    // Without a frame the inner area has exactly the place and size that the program asked for.
    EXPECT_TRUE(desktop.inner(window) == (Rect{50, 50, 520, 520}));
    choose(hilfe);
    const Window help = desktop.waitFor(helpTitle);
    // With no window manager to hand it over, help has to end up with the focus all the same.
    EXPECT_TRUE(eventually([&] { return desktop.focus() == help; }));

    holdSweep([&] { click({400, 400}, Button3); });
    // The request to close arrives while the sweep stands still, so it can only be answered after
    // the release. expectCleanExit would wait for the end before that.
    desktop.close(window);
    releaseSweep();
    EXPECT_EQ(program->exitStatus(), 0);
    EXPECT_EQ(program->output(), "");
}

TEST(WithoutDisplay, SaysSoAndExitsWith1) {
    const ScratchFolder current;
    // An empty DISPLAY names no display to open. The program runs straight from the build folder,
    // as it should end before it needs anything else.
    Process program({buildFolder / "mandelbrot"}, current.path, {"DISPLAY="});
    EXPECT_EQ(program.exitStatus(), 1);
    EXPECT_THAT(program.output(), testing::StartsWith("Cannot open the display"));
    EXPECT_TRUE(fs::is_empty(current.path));
}

}  // namespace
