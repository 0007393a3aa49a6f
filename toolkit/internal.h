// What the toolkit's own files share.
#pragma once

#include "runtime/runtime.h"
#include "toolkit/display.h"
#include "toolkit/toolkit.h"

struct Control {
    ControlClass kind;
    std::string caption;
    ControlId parent;

    // Of a window:
    Color background{};
    Point pen{};
    Color penColor = BLACK;
    Color writeColor = BLACK;
};

Control& control(ControlId id);

/// Erases the area and raises the paint event.
void paintWindow(ControlId window, Rect area);

display::Font defaultFont();

/// The default font, unless the variable "w32Defaults" names another.
display::Font textFont();

std::string formatValue(double value);

/// Lets the user go on, go on without further warnings, or end the program.
void reportWarning(const std::string& text);
[[noreturn]] void reportFatal(const std::string& text);
