// An X server of the test's own, with a user's hands and eyes on it.
#pragma once

#include <X11/Xlib.h>

#include <array>

#include "tests/process.h"
#include "toolkit/types.h"

class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    ~Desktop();

    void startWindowManager();

    /// What a program needs in its environment to show itself here.
    std::vector<std::string> settings() const;

    /// A window with this title that is on the screen, or 0.
    Window find(const std::string& title) const;
    Window waitFor(const std::string& title) const;
    Window focus() const;
    Rect inner(Window window) const;
    Rect outer(Window window) const;

    /// Row after row, each pixel as 0xRRGGBB.
    std::vector<unsigned long> look(Rect area) const;

    void moveTo(Point onScreen) const;
    void press(unsigned button) const;
    void release(unsigned button) const;
    void type(KeySym key) const;
    void typeWith(KeySym modifier, KeySym key) const;

    void close(Window window) const;
    void activate(Window window) const;
    void maximise(Window window) const;
    void minimise(Window window) const;
    void place(Window window, Rect area) const;

    /// Moves the window's frame so that neither the window manager nor the program is told.
    void moveSecretly(Window window, Point corner) const;

    /// As if something had covered this part of the window.
    void expose(Window window, Rect area) const;

private:
    Atom atom(const char* name) const;
    void tell(Window receiver, long mask, Window about, const char* message,
              std::array<long, 3> arguments) const;
    void askWindowManager(Window about, const char* message, std::array<long, 3> arguments) const;
    std::vector<Window> children(Window window) const;
    Window frameOf(Window window) const;  ///< the window itself, if it has none

    ScratchFolder home_;
    Process server_;
    std::optional<Process> windowManager_;
    Display* display_ = nullptr;
    Window root_ = 0;
};

inline bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
