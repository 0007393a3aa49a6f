// What FLTK 1.3 has no call for, asked of the X server and the window manager directly.
#pragma once

#include <FL/x.H>

#include "toolkit/types.h"

/// What is left of a rectangle on the screen inside the window manager's frame.
Rect insideFrame(Rect outer);

/// Where the window is on the screen now, without its frame.
Rect placeOnScreen(Window window);

/// On the screen, and not maximised in either direction.
bool isInNormalState(Window window);

/// Restores, raises and focuses the window, and waits until it can be drawn into.
void bringToFront(Window window);

bool isCloseRequest(const XEvent& event);
