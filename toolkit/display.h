// All that the toolkit needs of a screen. The program links the one in fltk/; the tests link one
// in memory. Texts are UTF-8, and positions in a window are client positions.
#pragma once

#include <optional>
#include <string>

#include "toolkit/types.h"

namespace display {

struct Font {
    std::string face;
    int pixels = 0;
};

/// Redraws a part of a window; until it returns, drawing changes nothing else. Only repaint and
/// nextEvent call it, so it never breaks into a handler.
using Painter = void (*)(ControlId window, Rect area);

/// Comes before everything else. Ends the program if there is no screen.
void open(const Font& textFont, const Font& menuFont, Painter painter);

Color systemColor(int index);

// Windows

void makeWindow(ControlId window, const std::string& caption, Rect outer);
void addMenu(ControlId window, const std::string& caption);
void addMenuItem(ControlId window, const std::string& menu, const std::string& caption,
                 ControlId item);

/// In front and with the focus, in the place and size that it last had in its normal state.
void showWindow(ControlId window);
void hideWindow(ControlId window);

/// Has the whole client area of a shown window painted now.
void repaint(ControlId window);

// Drawing, which is on the screen when the call or the painter returns

void fill(ControlId window, Rect area, Color color);
void drawOutline(ControlId window, Rect area, Color color);
void drawText(ControlId window, Point topLeft, const std::string& text, Color color);

/// False if the window cannot be drawn into.
bool drawPixels(ControlId window, Point topLeft, const Bitmap& bitmap);

// Input

Point pointerOnScreen();
std::optional<Point> clientOriginOnScreen(ControlId window);

/// Shows a box with a button for each answer and gives the one chosen; closing the box chooses the
/// last. Other input and repaints wait meanwhile.
std::string ask(const std::string& title, const std::string& text,
                const std::vector<std::string>& answers);

struct Event {
    enum Kind { mouse, menuChoice, close };

    Kind kind;
    ControlId control;  ///< the window, or the item chosen

    // Of a mouse event, which lies inside the client area and is never a double click:
    MouseCode code = MOUSE_MOVE;
    Point position{};
    int keys = 0;                    ///< flags of the modifier keys and buttons held
    std::uint32_t milliseconds = 0;  ///< when it happened, on a clock that wraps round
};

/// Repaints what needs it, and waits for the next thing that the user did.
Event nextEvent();

}  // namespace display
