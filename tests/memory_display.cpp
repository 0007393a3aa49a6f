/*
 * Turns drawing calls into lines of text in the global screen and feeds the program events from a
 * script. Each call of nextEvent takes steps from the script until one holds an event, and clears
 * the drawing records as each step begins. The painter that open stores serves every repaint, so
 * open has to come first, and a window has to be made before anything is drawn.
 */
#include "tests/memory_display.h"

#include <iostream>
#include <sstream>

namespace {

constexpr Point clientOrigin{51, 90};
constexpr Rect clientArea{0, 0, 600, 500};

display::Painter windowPainter = nullptr;

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << point.x << ',' << point.y;
}

std::ostream& operator<<(std::ostream& out, Rect area) {
    return out << Point{area.x, area.y} << ' ' << area.width << 'x' << area.height;
}

std::ostream& operator<<(std::ostream& out, Color color) {
    // The plus signs turn the bytes into ints, which would otherwise print as characters.
    return out << "rgb(" << +color.red << ',' << +color.green << ',' << +color.blue << ')';
}

std::string line(const char* verb, const auto&... words) {
    std::ostringstream out;
    out << verb;
    ((out << ' ' << words), ...);
    return out.str();
}

/// Drawing in any window but the first is marked.
void note(ControlId window, const std::string& what) {
    screen.done.push_back(window == screen.windows.front() ? what : "other: " + what);
}

}  // namespace

namespace display {

void open(const Font& /*textFont*/, const Font& /*menuFont*/, Painter painter) {
    windowPainter = painter;
}

// The index becomes the blue part, so a recorded colour tells which system colour was asked for.
Color systemColor(int index) { return {1, 1, static_cast<std::uint8_t>(index)}; }

void makeWindow(ControlId window, const std::string& caption, Rect outer) {
    screen.windows.push_back(window);
    screen.made.push_back(line("window", caption, outer));
}

void addMenu(ControlId /*window*/, const std::string& caption) {
    screen.made.push_back(line("menu", caption));
}

void addMenuItem(ControlId /*window*/, const std::string& menu, const std::string& caption,
                 ControlId item) {
    screen.items[caption] = item;
    screen.made.push_back(line("item", menu, '>', caption));
}

void showWindow(ControlId window) {
    screen.shown.insert(window);
    note(window, "show");
}

void hideWindow(ControlId window) { screen.shown.erase(window); }

void repaint(ControlId window) {
    if (screen.shown.contains(window)) windowPainter(window, clientArea);
}

void fill(ControlId window, Rect /*area*/, Color color) { note(window, line("erase", color)); }

void drawOutline(ControlId window, Rect area, Color color) {
    note(window, line("outline", area, color));
}

void drawText(ControlId window, Point topLeft, const std::string& text, Color color) {
    note(window, line("text", topLeft, color, text));
}

bool drawPixels(ControlId window, Point topLeft, const Bitmap& bitmap) {
    // A hidden window takes no pixels and leaves no record of the attempt.
    if (!screen.shown.contains(window)) return false;
    note(window, line("pixels", Rect{topLeft.x, topLeft.y, bitmap.width, bitmap.height}));
    screen.bitmaps.push_back(bitmap);
    return true;
}

Point pointerOnScreen() {
    // A pointer at 10,20 in the client area is at 61,110 on the screen.
    return {clientOrigin.x + screen.pointer.x, clientOrigin.y + screen.pointer.y};
}

std::optional<Point> clientOriginOnScreen(ControlId /*window*/) { return clientOrigin; }

std::string ask(const std::string& title, const std::string& text,
                const std::vector<std::string>& /*answers*/) {
    std::cerr << title << ": " << text.substr(0, text.find('\n')) << '\n';
    // at throws when the answers have run out, so a box that the script did not foresee cannot
    // pass unnoticed.
    std::string answer = screen.answers.at(0);
    screen.answers.pop_front();
    return answer;
}

Event nextEvent() {
    while (!screen.script.empty()) {
        const MemoryDisplay::Step step = screen.script.front();
        screen.script.pop_front();
        // Cleared on the way in, so that what a handler draws for an event can be read until the
        // next step is taken.
        screen.done.clear();
        screen.bitmaps.clear();
        screen.pointer = step.pointer;
        if (step.event) return *step.event;
        // A step without an event only paints, and the loop goes on. The next step clears what was
        // painted; if there is none, it stays.
        repaint(screen.windows.front());
    }
    return {Event::close, screen.windows.front()};
}

}  // namespace display
