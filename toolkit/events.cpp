/*
 * Takes display events one at a time and passes them to the routines registered for the control
 * concerned. WinMain opens the main window and loops until that window is closed; closing another
 * merely hides it. Painting comes in from the side, through paintWindow, which the display calls.
 * No routine runs while the handler tables are disabled.
 */
#include <cstdlib>
#include <utility>

#include "toolkit/internal.h"

using display::Event;

namespace {

constexpr std::uint32_t doubleClickMilliseconds = 500;
constexpr int doubleClickPixels = 2;

int handlerTablesEnabled = 0;

/// The last press, unless that completed a double click: a third press is a plain one again.
std::optional<Event> firstPress;

template <class... Arguments>
void callHandler(const HandlerTable& table, ControlId id, Arguments... arguments) {
    if (handlerTablesEnabled && table[id] != NO_ROUTINE) call_routine(table[id], arguments...);
}

// Unsigned subtraction stays right when the clock wraps: presses at 4294967196 and 100 are 200
// milliseconds apart.
bool isDoubleClick(const Event& first, const Event& second) {
    return second.control == first.control && second.code == first.code &&
           second.milliseconds - first.milliseconds <= doubleClickMilliseconds &&
           std::abs(second.position.x - first.position.x) <= doubleClickPixels &&
           std::abs(second.position.y - first.position.y) <= doubleClickPixels;
}

// Call it once per event, since it updates firstPress. Three quick presses on one spot give a
// press, a double click and a press.
int mouseCode(const Event& event) {
    if (event.code != LEFT_DOWN && event.code != RIGHT_DOWN) return event.code;
    if (firstPress && isDoubleClick(*firstPress, event)) {
        firstPress.reset();
        return event.code == LEFT_DOWN ? LEFT_DOUBLE_CLICK : RIGHT_DOUBLE_CLICK;
    }
    firstPress = event;
    return event.code;
}

}  // namespace

// Gives back the former flag, so that a caller can restore it later.
int enableHandlerTables(int flag) { return std::exchange(handlerTablesEnabled, flag); }

void paintWindow(ControlId window, Rect area) {
    // The background goes first, as it would wipe out what the handler draws.
    display::fill(window, area, control(window).background);
    // The handler gets edges, not a size: x 10 and width 20 arrive as 10 and 30.
    callHandler(paintHandlers, window, area.x, area.y, area.x + area.width, area.y + area.height);
}

void openWindow(ControlId window, int /*style*/) {
    // Runs before the window shows, so what the handler sets up is already in the first painting.
    callHandler(openHandlers, window);
    display::showWindow(window);
    display::repaint(window);
}

void WinMain(ControlId mainWindow, int style) {
    openWindow(mainWindow, style);
    for (;;) {
        const Event event = display::nextEvent();
        switch (event.kind) {
            case Event::mouse:
                // The code is worked out even if no handler is set, so presses are still
                // remembered for double clicks.
                callHandler(mouseHandlers, event.control, mouseCode(event), event.position.x,
                            event.position.y, event.keys);
                break;
            case Event::menuChoice:
                callHandler(clickHandlers, event.control);
                break;
            case Event::close:
                display::hideWindow(event.control);
                if (event.control == mainWindow) return;
                break;
        }
    }
}

Point pointerScreenPosition() { return display::pointerOnScreen(); }

Point clientPosition(ControlId window, int screenX, int screenY) {
    const std::optional<Point> origin = display::clientOriginOnScreen(window);
    if (!origin) reportFatal("ScreenToClient failed.");
    return {screenX - origin->x, screenY - origin->y};
}
