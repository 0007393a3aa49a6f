#include "toolkit/fltk/input.h"

#include <FL/Fl.H>

#include <bitset>
#include <deque>
#include <utility>

#include "toolkit/fltk/frame.h"
#include "toolkit/fltk/window_manager.h"

using display::Event;

namespace {

std::deque<XEvent> waitingInput;
std::optional<Event> readyEvent;

/// The buttons last pressed on a menu. The press that dismisses a menu is released after the menu
/// has gone, and that release must not count as the end of a drag.
std::bitset<256> pressedOnMenu;

Frame* frameOf(const XEvent& event) { return dynamic_cast<Frame*>(fl_find(event.xany.window)); }

bool menuIsOpen() { return Fl::grab() != nullptr; }

bool isInput(const XEvent& event) {
    // Between these two lie the releases, the buttons, motion and entering.
    return (event.type >= KeyPress && event.type <= LeaveNotify) || isCloseRequest(event);
}

int intercept(void* systemEvent, void* /*unused*/) {
    const XEvent& event = *static_cast<XEvent*>(systemEvent);
    Frame* frame = frameOf(event);
    if (frame && event.type == Expose) {
        const XExposeEvent& area = event.xexpose;
        frame->markDamaged({area.x, area.y, area.width, area.height});
    }
    if (frame && event.type == ConfigureNotify) frame->rememberNormalPlace();

    const bool putAside = (frame || menuIsOpen()) && isInput(event);
    if (putAside) waitingInput.push_back(event);
    return putAside;
}

std::optional<MouseCode> codeOf(const XEvent& event) {
    if (event.type == MotionNotify) return MOUSE_MOVE;
    const bool press = event.type == ButtonPress;
    switch (event.xbutton.button) {
        case Button1:
            return press ? LEFT_DOWN : LEFT_UP;
        case Button3:
            return press ? RIGHT_DOWN : RIGHT_UP;
        case Button4:
        case Button5:
            return press ? std::optional(MOUSE_WHEEL) : std::nullopt;
        default:
            return std::nullopt;
    }
}

bool isForClientArea(const Frame* frame, const XEvent& event) {
    if (!frame || menuIsOpen()) return false;
    if (event.type != ButtonPress && event.type != ButtonRelease && event.type != MotionNotify) {
        return false;
    }
    const XButtonEvent& mouse = event.xbutton;  // a motion event begins with the same fields
    if (event.type == ButtonRelease && pressedOnMenu[mouse.button]) return false;
    const Rect area = frame->clientArea();
    return mouse.x >= 0 && mouse.x < area.width && mouse.y >= area.y &&
           mouse.y < area.y + area.height;
}

void reportMouse(const Frame& frame, const XEvent& event) {
    const std::optional<MouseCode> code = codeOf(event);
    if (!code) return;
    const XButtonEvent& mouse = event.xbutton;
    readyEvent = Event{.kind = Event::mouse,
                       .control = frame.id(),
                       .code = *code,
                       .position = {mouse.x, mouse.y - frame.clientArea().y},
                       .keys = static_cast<int>(mouse.state),
                       .milliseconds = static_cast<std::uint32_t>(mouse.time)};
}

void dismissMenu() {
    // FLTK has no call for it.
    Fl::e_keysym = FL_Escape;
    Fl::grab()->handle(FL_KEYBOARD);
}

void pointAtMenu(const XMotionEvent& motion) {
    // fl_handle would keep the motion back until the next event, and the highlight would lag.
    Fl::e_x_root = motion.x_root;
    Fl::e_y_root = motion.y_root;
    Fl::grab()->handle(FL_MOVE);
}

/// In a menu Tab and Backspace step like the arrows, but wrap round at the end. With the pointer
/// off the menu that makes FLTK crash, at once or at the next Up, so it is given the arrows.
int dispatchWithoutWrapping(int event, Fl_Window* window) {
    if (event == FL_KEYBOARD && menuIsOpen()) {
        if (Fl::e_keysym == FL_BackSpace) Fl::e_keysym = FL_Up;
        if (Fl::e_keysym == FL_Tab) Fl::e_keysym = Fl::event_shift() ? FL_Up : FL_Down;
    }
    return Fl::handle_(event, window);
}

void deal(const XEvent& event) {
    Frame* frame = frameOf(event);
    const bool forClientArea = isForClientArea(frame, event);
    if (event.type == ButtonPress) {
        pressedOnMenu[event.xbutton.button] = !forClientArea;
        if (frame) frame->learnPositionFrom(event.xbutton);
    }

    if (forClientArea) {
        reportMouse(*frame, event);
    } else if (frame && isCloseRequest(event)) {
        if (menuIsOpen()) dismissMenu();
        readyEvent = Event{Event::close, frame->id()};
    } else if (event.type == MotionNotify) {
        if (menuIsOpen()) pointAtMenu(event.xmotion);
    } else {
        fl_handle(event);
    }
}

void paintDamagedFrames() {
    for (auto& [id, frame] : frames) frame.paintDamaged();
}

void dealOrSleep() {
    if (waitingInput.empty()) return sleepUntilEvent();
    const XEvent event = waitingInput.front();
    waitingInput.pop_front();
    deal(event);
}

/// An open menu runs a loop of FLTK's own, which calls this on every turn.
void serveOpenMenu(void* /*unused*/) {
    paintDamagedFrames();
    dealOrSleep();
}

}  // namespace

void interceptEvents() {
    Fl::add_system_handler(intercept, nullptr);
    Fl::event_dispatch(dispatchWithoutWrapping);
}

void onMenuChoice(Fl_Widget* /*bar*/, long item) {
    // Fetches the exposure of what the menu covered, so that it is repainted before the handler.
    XSync(fl_display, False);
    readyEvent = Event{Event::menuChoice, static_cast<ControlId>(item)};
}

void sleepUntilEvent() {
    Fl::flush();
    XEvent next;
    XPeekEvent(fl_display, &next);
}

Event display::nextEvent() {
    for (;;) {
        Fl::check();
        paintDamagedFrames();
        if (readyEvent) return *std::exchange(readyEvent, std::nullopt);

        Fl::add_idle(serveOpenMenu);
        dealOrSleep();
        Fl::remove_idle(serveOpenMenu);
    }
}
