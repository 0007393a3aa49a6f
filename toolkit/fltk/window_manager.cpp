/*
 * Speaks to the X server and the window manager through properties and client messages. Reading
 * goes through property, which gives a list of longs; asking goes through request, which first
 * looks the name up in _NET_SUPPORTED on the root window. Where a result comes later, waitBriefly
 * polls for it under a deadline, so a silent window manager costs half a second and the caller
 * goes on without the answer. The display must be open before the functions here are called.
 */
#include "toolkit/fltk/window_manager.h"

#include <FL/Fl.H>

#include <algorithm>
#include <array>

#include "runtime/runtime.h"

namespace {

constexpr double patienceSeconds = 0.5;
constexpr long onBehalfOfUser = 2;  // exempts a request from focus-stealing prevention
constexpr long removeState = 0;

// A long, because Xlib passes 32-bit property items and message data as longs, whatever the size
// of a long.
long atom(const char* name) { return static_cast<long>(XInternAtom(fl_display, name, False)); }

Window root() { return RootWindow(fl_display, fl_screen); }

// Gives the first 1024 items at most; what remains beyond them is not fetched.
std::vector<long> property(Window window, const char* name) {
    constexpr long maxLength = 1024;
    Atom type = None;
    int bits = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(fl_display, window, atom(name), 0, maxLength, False, AnyPropertyType, &type,
                       &bits, &count, &remaining, &data);
    const auto* first = reinterpret_cast<const long*>(data);
    // A missing property comes back with format 0, and items of 8 or 16 bits are no longs; both
    // give an empty list.
    std::vector<long> values(first, first + (bits == 32 ? count : 0));
    XFree(data);
    return values;
}

bool propertyLists(Window window, const char* name, const char* member) {
    const std::vector<long> members = property(window, name);
    return std::find(members.begin(), members.end(), atom(member)) != members.end();
}

/// False if there is no window manager that understands the request.
bool request(Window window, const char* name, std::array<long, 4> arguments = {}) {
    if (!propertyLists(root(), "_NET_SUPPORTED", name)) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(name);
    event.xclient.format = 32;
    std::copy(arguments.begin(), arguments.end(), event.xclient.data.l);
    // The message goes to the root window with these masks because the window manager listens
    // there; the window it is about is named inside the event.
    XSendEvent(fl_display, root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    return true;
}

/// Runs no handler meanwhile: input and exposures are only put aside for nextEvent.
template <class Condition>
bool waitBriefly(Condition condition) {
    const double deadline = clock_seconds() + patienceSeconds;
    while (!condition()) {
        // Fl::wait can return early for unrelated news, so the rest of the time is worked out
        // afresh on each round.
        const double remaining = deadline - clock_seconds();
        if (remaining <= 0) return false;
        Fl::wait(remaining);
    }
    return true;
}

/// Left, right, top and bottom; empty without an answer. FLTK maps a window as it creates it, too
/// late to choose its size, so the question is asked about a stand-in.
std::vector<long> askFrameExtents() {
    const Window standIn = XCreateSimpleWindow(fl_display, root(), 0, 0, 1, 1, 0, 0, 0);
    // Must come before the request: the change of the property then raises an event, which ends
    // the sleep in Fl::wait early.
    XSelectInput(fl_display, standIn, PropertyChangeMask);
    std::vector<long> extents;
    if (request(standIn, "_NET_REQUEST_FRAME_EXTENTS")) {
        waitBriefly([&] { return !(extents = property(standIn, "_NET_FRAME_EXTENTS")).empty(); });
    }
    XDestroyWindow(fl_display, standIn);
    return extents;
}

XWindowAttributes attributesOf(Window window) {
    // Zeroed, so that a failed call reads as an unmapped window of size 0.
    XWindowAttributes attributes{};
    XGetWindowAttributes(fl_display, window, &attributes);
    return attributes;
}

bool isViewable(Window window) { return attributesOf(window).map_state == IsViewable; }

}  // namespace

// The question is put once, at the first call, and its answer, even an empty one, is kept for the
// whole run. With extents 5, 5, 30, 5 the outer rectangle 50, 50, 500, 500 becomes 55, 80, 490,
// 465.
Rect insideFrame(Rect outer) {
    static const std::vector<long> extents = askFrameExtents();
    if (extents.size() != 4) return outer;
    const auto left = static_cast<int>(extents[0]);
    const auto right = static_cast<int>(extents[1]);
    const auto top = static_cast<int>(extents[2]);
    const auto bottom = static_cast<int>(extents[3]);
    return {outer.x + left, outer.y + top, outer.width - left - right, outer.height - top - bottom};
}

Rect placeOnScreen(Window window) {
    const XWindowAttributes attributes = attributesOf(window);
    Rect place{0, 0, attributes.width, attributes.height};
    Window child = None;
    // The position in the attributes counts from the parent, which may be the window manager's
    // frame, so the window's own corner is translated to the root instead.
    XTranslateCoordinates(fl_display, window, root(), 0, 0, &place.x, &place.y, &child);
    return place;
}

bool isInNormalState(Window window) {
    return isViewable(window) &&
           !propertyLists(window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_HORZ") &&
           !propertyLists(window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT");
}

void bringToFront(Window window) {
    XMapRaised(fl_display, window);
    request(window, "_NET_WM_STATE",
            {removeState, atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
             atom("_NET_WM_STATE_MAXIMIZED_VERT"), onBehalfOfUser});
    const bool managed = request(window, "_NET_ACTIVE_WINDOW", {onBehalfOfUser, CurrentTime});
    // The wait stands first so that it happens with a window manager too. Without one the focus is
    // set here, and only once the window is viewable, since X answers an earlier attempt with an
    // error.
    if (waitBriefly([&] { return isViewable(window); }) && !managed) {
        XSetInputFocus(fl_display, window, RevertToPointerRoot, CurrentTime);
    }
}

// WM_PROTOCOLS carries other messages as well, so the first data item has to be compared too.
bool isCloseRequest(const XEvent& event) {
    return event.type == ClientMessage &&
           static_cast<long>(event.xclient.message_type) == atom("WM_PROTOCOLS") &&
           event.xclient.data.l[0] == atom("WM_DELETE_WINDOW");
}
