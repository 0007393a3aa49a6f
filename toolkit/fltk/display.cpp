/*
 * Carries out the display interface with FLTK and Xlib. open must come first: it connects to the
 * screen, sets the fonts, keeps the painter for later windows and starts the interception of
 * events. Windows live as Frames in a map by id, and at throws for an unknown one. Drawing goes
 * through Frame::drawInClientArea, which clips it and supplies the client area's top edge, since
 * FLTK counts from the top of the window, menu bar included.
 */
#include "toolkit/display.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "runtime/runtime.h"
#include "toolkit/fltk/frame.h"
#include "toolkit/fltk/input.h"
#include "toolkit/fltk/window_manager.h"

namespace {

// Held from open until makeWindow, which hands it to the new frame.
display::Painter framePainter = nullptr;
int textPixels = 0;

void exitWithoutScreen(const char* /*format*/, ...) {
    std::fprintf(stderr, "Cannot open the display \"%s\". Does DISPLAY name a running X server?\n",
                 XDisplayName(nullptr));
    run_cleanup(1);
}

void keepQuiet(const char* /*format*/, ...) {}

void connectToScreen() {
    // FLTK reports through replaceable function pointers. They are exchanged just for the
    // connection and put back after it, so later messages take their usual way.
    const auto usualFatal = std::exchange(Fl::fatal, exitWithoutScreen);
    // FLTK would complain of a missing input method, though nothing is ever typed here.
    const auto usualWarning = std::exchange(Fl::warning, keepQuiet);
    fl_open_display();
    Fl::fatal = usualFatal;
    Fl::warning = usualWarning;
}

void setFace(Fl_Font slot, const std::string& face) {
    // FLTK keeps the pointer, and reads the first character as the style: a blank is upright.
    static std::map<Fl_Font, std::string> names;
    // The map is static and leaves its strings in place when another is added, so the pointer
    // given to FLTK stays good. Setting the same slot again replaces its string.
    Fl::set_font(slot, (names[slot] = ' ' + face).c_str());
}

/// FLTK reads a menu entry as a path, in which a bare slash would begin a submenu.
std::string escaped(const std::string& caption) {
    std::string path;
    // Escapes each byte, so A/B becomes \A\/\B, and FLTK drops the backslashes again.
    for (const char character : caption) path += {'\\', character};
    return path;
}

void useColor(Color color) { fl_color(color.red, color.green, color.blue); }

}  // namespace

namespace display {

void open(const Font& textFont, const Font& menuFont, Painter painter) {
    connectToScreen();
    Fl::get_system_colors();
    Fl_Window::default_xclass(program_invocation_short_name);

    setFace(FL_HELVETICA, menuFont.face);  // which every widget uses
    FL_NORMAL_SIZE = menuFont.pixels;
    // The first slot after FLTK's built-in fonts, so the text font leaves that of the widgets
    // alone.
    setFace(FL_FREE_FONT, textFont.face);
    textPixels = textFont.pixels;

    framePainter = painter;
    interceptEvents();
}

Color systemColor(int /*index*/) {
    // Scroll bars and button faces, the two that are asked for, have one colour in FLTK.
    Color color;
    Fl::get_color(FL_BACKGROUND_COLOR, color.red, color.green, color.blue);
    return color;
}

void makeWindow(ControlId window, const std::string& caption, Rect outer) {
    // Builds the frame inside the map, as a widget can be neither copied nor moved. An id already
    // present keeps its old frame.
    frames.try_emplace(window, window, caption, insideFrame(outer), framePainter);
}

void addMenu(ControlId window, const std::string& caption) {
    frames.at(window).menuBar().add(escaped(caption).c_str(), 0, nullptr, nullptr, FL_SUBMENU);
}

void addMenuItem(ControlId window, const std::string& menu, const std::string& caption,
                 ControlId item) {
    Fl_Menu_Bar& bar = frames.at(window).menuBar();
    // Only the unescaped slash splits the path. The menu's caption is escaped just as in addMenu,
    // so that FLTK finds that submenu and does not start another.
    const int index = bar.add((escaped(menu) + '/' + escaped(caption)).c_str(), 0, nullptr);
    // The callback form with a long carries the item's id to onMenuChoice. menu() gives a const
    // array, hence the cast.
    const_cast<Fl_Menu_Item&>(bar.menu()[index]).callback(onMenuChoice, item);
}

void showWindow(ControlId window) { frames.at(window).open(); }

void hideWindow(ControlId window) { frames.at(window).close(); }

void repaint(ControlId window) {
    Frame& frame = frames.at(window);
    // Joins the whole client area to any damage still waiting, so one call of the painter covers
    // both. If the window is hidden, paintDamaged drops the damage without painting.
    frame.markDamaged(frame.clientArea());
    frame.paintDamaged();
}

void fill(ControlId window, Rect area, Color color) {
    // Under a menu bar 20 pixels high, top is 20 and a client y of 5 lands on 25.
    frames.at(window).drawInClientArea([&](int top) {
        useColor(color);
        fl_rectf(area.x, top + area.y, area.width, area.height);
    });
}

void drawOutline(ControlId window, Rect area, Color color) {
    frames.at(window).drawInClientArea([&](int top) {
        useColor(color);
        fl_rect(area.x, top + area.y, area.width, area.height);
    });
}

void drawText(ControlId window, Point topLeft, const std::string& text, Color color) {
    frames.at(window).drawInClientArea([&](int top) {
        useColor(color);
        // Set before each text, because FLTK's own drawing changes the current font.
        fl_font(FL_FREE_FONT, textPixels);
        // fl_draw wants the baseline, not the top: with a height of 16 and a descent of 4, the
        // text goes 12 pixels lower.
        const int ascent = fl_height() - fl_descent();
        fl_draw(text.c_str(), topLeft.x, top + topLeft.y + ascent);
    });
}

bool drawPixels(ControlId window, Point topLeft, const Bitmap& bitmap) {
    return frames.at(window).drawInClientArea([&](int top) {
        // The last argument is the step in bytes between pixels, so Color must begin with its red,
        // green and blue bytes in that order. Rows follow each other without padding, as
        // makePaletteBitmap lays them out.
        fl_draw_image(reinterpret_cast<const uchar*>(bitmap.pixels.data()), topLeft.x,
                      top + topLeft.y, bitmap.width, bitmap.height, sizeof(Color));
    });
}

Point pointerOnScreen() {
    Point pointer;
    Fl::get_mouse(pointer.x, pointer.y);
    return pointer;
}

std::optional<Point> clientOriginOnScreen(ControlId window) {
    Frame& frame = frames.at(window);
    // A hidden frame has no X window whose place could be asked for.
    if (!frame.shown()) return std::nullopt;
    // Goes by the X window and not by FLTK's x() and y(), which fall behind when a window manager
    // moves the window unannounced.
    const Rect place = placeOnScreen(fl_xid(&frame));
    return Point{place.x, place.y + frame.clientArea().y};
}

}  // namespace display
