// toolkit/display.h without a screen: it plays a script of events and keeps what was drawn.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "toolkit/display.h"

struct MemoryDisplay {
    struct Step {
        std::optional<display::Event> event;  ///< none: the main window is uncovered
        Point pointer{};                      ///< in the client area, when the event is handled
    };

    /// When the script runs out, the user closes the first window.
    std::deque<Step> script;

    /// For the boxes, whose titles and first lines go to standard error.
    std::deque<std::string> answers;

    std::vector<ControlId> windows;
    std::set<ControlId> shown;
    std::map<std::string, ControlId> items;  ///< by caption
    std::vector<std::string> made;           ///< a line for each window, menu and item
    std::vector<std::string> done;           ///< a line for each call since the last step began
    std::vector<Bitmap> bitmaps;             ///< those drawn since the last step began
    Point pointer;
};

inline MemoryDisplay screen;
