// The program as the user meets it: its windows and menus, the view, and the event handlers.
#pragma once

#include <optional>

#include "picture/picture.h"
#include "toolkit/toolkit.h"

// The controls

inline ControlId Window1;  ///< the main window
inline ControlId Menu_101, MenuItem_102, MenuItem_105, MenuItem_106, MenuItem_103, MenuItem_104;
inline ControlId Menu_107, MenuItem_108, MenuItem_109, MenuItem_110;
inline ControlId Menu_111, MenuItem_112;
inline ControlId Window3;  ///< the help window

// The view, in which client pixel (x, y) is the point origin + (x + yi) × pixelStep

inline double originX = 0;
inline double originY = 0;
inline double pixelStep = 0;

inline int zoomFactor = 0;

/// Where the left button was last pressed. Nothing clears it.
inline std::optional<Point> pressPoint;

// Start-up

/// Sets up, runs until the main window is closed, and ends the process.
[[noreturn]] void startViewer();

/// Makes the controls, binds the iteration library, sets the start values, registers the handlers.
void setUpViewer();

/// The whole set, symmetric about the real axis, with the limit 100.
void setStartView();

// Painting

using Sweep = void (*)(double x0, double y0, double step);

/// Asks the user to wait, sweeps the current view, draws it and writes how long that took.
void recomputePicture(Sweep sweep);

// The handlers, with C linkage so that routine_id finds them by name

extern "C" {
void Window1_onOpen();
void Window1_onPaint(int left, int top, int right, int bottom);
void Window1_onMouse(int event, int x, int y, int keys);

void MenuItem_102_onClick();  ///< Neustart (Iter100)
void MenuItem_105_onClick();  ///< Iter25
void MenuItem_106_onClick();  ///< Iter100
void MenuItem_103_onClick();  ///< Iter500
void MenuItem_104_onClick();  ///< Iter1000
void MenuItem_108_onClick();  ///< Faktor 2
void MenuItem_109_onClick();  ///< Faktor 4
void MenuItem_110_onClick();  ///< Faktor 8
void MenuItem_112_onClick();  ///< Hife/Info

void Window3_onPaint(int left, int top, int right, int bottom);
}
