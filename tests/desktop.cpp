/*
 * Runs an X server for a test and drives it as a user would. The constructor starts the server and
 * opens the one connection that the other methods share; startWindowManager can follow where a
 * test needs frames. Input enters through the XTest extension and wishes to the window manager as
 * client messages, with an XSync after them so that the server has taken them before the method
 * returns. Programs respond later, which is why waitFor and place poll.
 */
#include "tests/desktop.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace {

void require(bool condition, const std::string& failure) {
    if (!condition) throw std::runtime_error(failure);
}

}  // namespace

// Xvfb picks a free display number itself and writes it to descriptor 3, which the shell has
// pointed at a file in the scratch folder. Through exec the server takes the shell's place, so
// server_ holds the server itself and not a shell around it.
Desktop::Desktop()
    : server_({"sh", "-c",
               "exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>number"},
              home_.path, {}) {
    std::string number;
    const auto hasStarted = [&] {
        // The line break comes last: without it, a 9 could be the start of 99.
        return (number = readFile(home_.path / "number")).ends_with('\n');
    };
    require(eventually(hasStarted), "Xvfb did not start");
    display_ = XOpenDisplay((':' + std::to_string(std::stoi(number))).c_str());
    require(display_, "cannot connect to Xvfb");
    root_ = DefaultRootWindow(display_);
    // Windows may vanish while they are looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// The connection closes first, while server_ still exists; the members then go in reverse order,
// window manager before server before scratch folder.
Desktop::~Desktop() { XCloseDisplay(display_); }

void Desktop::startWindowManager() {
    const std::string configuration = TESTS_DIR "/openbox.xml";
    const std::vector<std::string> command{"openbox", "--sm-disable", "--config-file",
                                           configuration};
    windowManager_.emplace(command, home_.path, settings());
    // It announces itself well before it listens, so only an answer proves that it is ready.
    const Window probe = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, probe, PropertyChangeMask);
    const auto answers = [&] {
        // Asked anew at every poll, since a request sent before the manager listens brings no
        // answer. The answer is a property set on the probe, hence the PropertyChangeMask.
        askWindowManager(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
        XEvent event;
        return XCheckTypedWindowEvent(display_, probe, PropertyNotify, &event);
    };
    require(eventually(answers), "Openbox did not start");
}

std::vector<std::string> Desktop::settings() const {
    const std::string home = home_.path;
    const std::string knownLeaks = TESTS_DIR "/leaks.supp";
    return {std::string("DISPLAY=") + DisplayString(display_),
            "HOME=" + home,
            "XDG_CONFIG_HOME=" + home,
            "XDG_CACHE_HOME=" + home,
            "w32Defaults=",
            "XMODIFIERS=@im=absent",
            "LSAN_OPTIONS=print_suppressions=0:suppressions='" + knownLeaks + "'"};
}

std::vector<Window> Desktop::children(Window window) const {
    Window unused = 0;
    Window* list = nullptr;
    unsigned count = 0;
    XQueryTree(display_, window, &unused, &unused, &list, &count);
    std::vector<Window> result(list, list + count);
    XFree(list);
    return result;
}

Window Desktop::find(const std::string& title) const {
    std::vector<Window> candidates{root_};
    while (!candidates.empty()) {
        const Window window = candidates.back();
        candidates.pop_back();
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        // A hidden window hides everything inside it, so its children are skipped too. For a
        // window that has just vanished the attributes stay zero, which reads as unmapped.
        if (attributes.map_state != IsViewable) continue;

        char* name = nullptr;
        const bool found = XFetchName(display_, window, &name) && title == name;
        XFree(name);
        if (found) return window;
        for (const Window child : children(window)) candidates.push_back(child);
    }
    return 0;
}

Window Desktop::waitFor(const std::string& title) const {
    Window window = 0;
    require(eventually([&] { return (window = find(title)) != 0; }), "no window " + title);
    return window;
}

Window Desktop::focus() const {
    Window window = 0;
    int unused = 0;
    XGetInputFocus(display_, &window, &unused);
    return window;
}

Rect Desktop::inner(Window window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    Rect area{0, 0, attributes.width, attributes.height};
    Window unused = 0;
    XTranslateCoordinates(display_, window, root_, 0, 0, &area.x, &area.y, &unused);
    return area;
}

Window Desktop::frameOf(Window window) const {
    // A window manager that adds frames makes the window a child of its frame and the frame a
    // child of the root, so the search goes two levels deep.
    for (const Window frame : children(root_)) {
        for (const Window child : children(frame)) {
            if (child == window) return frame;
        }
    }
    return window;
}

Rect Desktop::outer(Window window) const { return inner(frameOf(window)); }

std::vector<unsigned long> Desktop::look(Rect area) const {
    XImage* image =
        XGetImage(display_, root_, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    // The server refuses an area that reaches beyond the screen; the result is then empty.
    if (!image) return pixels;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return pixels;
}

void Desktop::moveTo(Point onScreen) const {
    XTestFakeMotionEvent(display_, 0, onScreen.x, onScreen.y, CurrentTime);
    XSync(display_, False);
}

void Desktop::press(unsigned button) const {
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XSync(display_, False);
}

void Desktop::release(unsigned button) const {
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void Desktop::type(KeySym key) const {
    for (const int down : {True, False}) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down, CurrentTime);
    }
    XSync(display_, False);
}

void Desktop::typeWith(KeySym modifier, KeySym key) const {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, modifier), True, CurrentTime);
    type(key);
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, modifier), False, CurrentTime);
    XSync(display_, False);
}

Atom Desktop::atom(const char* name) const { return XInternAtom(display_, name, False); }

void Desktop::tell(Window receiver, long mask, Window about, const char* message,
                   std::array<long, 3> arguments) const {
    XEvent event{};
    event.xclient = {ClientMessage, 0, True, display_, about, atom(message), 32, {}};
    std::copy(arguments.begin(), arguments.end(), event.xclient.data.l);
    XSendEvent(display_, receiver, False, mask, &event);
    XSync(display_, False);
}

void Desktop::askWindowManager(Window about, const char* message,
                               std::array<long, 3> arguments) const {
    // The window manager listens on the root with these masks, so the message goes there and names
    // the window it concerns.
    tell(root_, SubstructureRedirectMask | SubstructureNotifyMask, about, message, arguments);
}

void Desktop::close(Window window) const {
    // With an empty mask the event goes to the client that created the window, which decides for
    // itself whether to close.
    tell(window, NoEventMask, window, "WM_PROTOCOLS",
         {static_cast<long>(atom("WM_DELETE_WINDOW"))});
}

void Desktop::activate(Window window) const { askWindowManager(window, "_NET_ACTIVE_WINDOW", {2}); }

void Desktop::maximise(Window window) const {
    // The 1 adds the two states, so a window that is already maximised stays so.
    askWindowManager(window, "_NET_WM_STATE",
                     {1, static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_HORZ")),
                      static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_VERT"))});
}

void Desktop::minimise(Window window) const {
    askWindowManager(window, "WM_CHANGE_STATE", {IconicState});
}

void Desktop::place(Window window, Rect area) const {
    XMoveResizeWindow(display_, window, area.x, area.y, area.width, area.height);
    // Under a window manager the move is only a request, so this waits until the area inside the
    // frame has arrived.
    require(eventually([&] { return inner(window) == area; }), "the window did not move");
}

void Desktop::moveSecretly(Window window, Point corner) const {
    const Window frame = frameOf(window);
    XSetWindowAttributes attributes{};
    // The server passes a move of a child of the root to the window manager unless the child has
    // this flag.
    attributes.override_redirect = True;
    XChangeWindowAttributes(display_, frame, CWOverrideRedirect, &attributes);
    XMoveWindow(display_, frame, corner.x, corner.y);
    XSync(display_, False);
}

void Desktop::expose(Window window, Rect area) const {
    // True makes the server send Expose events for the area; a width or height of 0 reaches to the
    // window's edge.
    XClearArea(display_, window, area.x, area.y, area.width, area.height, True);
    XSync(display_, False);
}
