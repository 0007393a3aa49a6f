/*
 * Keeps the record of the controls by id and has the display build the matching windows and menus.
 * On its first call createEx opens the display; it then records the control and makes room in the
 * handler tables before it builds, and a menu or item needs its parent created first.
 */
#include <map>

#include "toolkit/internal.h"

namespace {

constexpr int buttonFaceColor = 15;

std::map<ControlId, Control> controls;

void requireParent(ControlId parent, ControlClass kind, const std::string& caption) {
    if (!controls.contains(parent) || control(parent).kind != kind) {
        reportFatal("createEx:\"" + caption + "\" has no suitable parent.");
    }
}

}  // namespace

Control& control(ControlId id) { return controls.at(id); }

ControlId createEx(ControlClass kind, const std::string& caption, ControlId parent, int x, int y,
                   int width, int height, int /*style*/, int /*exStyle*/) {
    if (controls.empty()) display::open(textFont(), defaultFont(), paintWindow);

    // Ids run from 1: after two controls the next is 3, and the tables then get four slots, slot 0
    // belonging to no control.
    const ControlId id = static_cast<ControlId>(controls.size()) + 1;
    controls.emplace(id, Control{kind, caption, parent});
    for (HandlerTable* table : {&mouseHandlers, &clickHandlers, &paintHandlers, &openHandlers}) {
        table->resize(id + 1, NO_ROUTINE);
    }

    switch (kind) {
        case WINDOW:
            control(id).background = display::systemColor(buttonFaceColor);
            display::makeWindow(id, caption, {x, y, width, height});
            break;
        case MENU:
            requireParent(parent, WINDOW, caption);
            display::addMenu(parent, caption);
            break;
        case MENUITEM:
            requireParent(parent, MENU, caption);
            // The display finds a menu by window and caption, not by its id.
            display::addMenuItem(control(parent).parent, control(parent).caption, caption, id);
            break;
    }
    return id;
}

void setWindowBackground(ControlId window, int color) {
    // Undoes a colour given as -index - 1, so -16 asks for index 15.
    control(window).background = display::systemColor(-color - 1);
    display::repaint(window);
}
