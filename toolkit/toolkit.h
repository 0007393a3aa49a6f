// The window toolkit: windows and menus, their handlers, the event loop, and drawing.
// Positions inside a window count from the corner of its client area, which is below the menu bar.
#pragma once

#include <array>
#include <string>

#include "toolkit/types.h"

// Controls

enum ControlClass { WINDOW, MENU, MENUITEM };

/// A window is made hidden and resizable; its position and size include the frame. A menu goes at
/// the end of its window's bar and an item at the end of its menu. 0 is the only style.
ControlId createEx(ControlClass kind, const std::string& caption, ControlId parent, int x, int y,
                   int width, int height, int style, int exStyle);

/// Backgrounds follow the user's colour scheme: -n stands for system colour n - 1.
void setWindowBackground(ControlId window, int color);

/// Raises the open event, brings the window to the front in its normal state, and paints it.
void openWindow(ControlId window, int style);

// Events

/// Routine ids by control id. Every new control starts with NO_ROUTINE in each table.
using HandlerTable = std::vector<int>;
inline HandlerTable mouseHandlers;  ///< void(int event, int x, int y, int keys)
inline HandlerTable clickHandlers;  ///< void()
inline HandlerTable paintHandlers;  ///< void(int left, int top, int right, int bottom)
inline HandlerTable openHandlers;   ///< void()

/// No handler is called before this is set to 1. Gives the previous setting.
int enableHandlerTables(int flag);

/// Opens the window and handles events, one at a time, until the user closes it.
/// Closing any other window only hides that one.
void WinMain(ControlId mainWindow, int style);

Point pointerScreenPosition();
Point clientPosition(ControlId window, int screenX, int screenY);

// Drawing. In a paint handler it changes only the area being repainted; anywhere else it shows at
// once. Nothing drawn is remembered.

constexpr std::uint8_t whiteLevel = 224;
constexpr Color WHITE{whiteLevel, whiteLevel, whiteLevel};
constexpr Color BLACK{0, 0, 0};

void setPenColor(ControlId window, Color color);

/// An outline in the pen colour, which stops one pixel short of the larger x and the larger y.
/// Nothing is ever filled: `filled` is 0.
void drawRectangle(ControlId window, int filled, int x1, int y1, int x2, int y2);

/// Texts have their top-left corner at the pen, and nothing but this moves it.
void setPenPos(ControlId window, int x, int y);
void setWriteColor(ControlId window, Color color);
void writeAtPen(ControlId window, const std::string& text);
void writeFormattedAtPen(ControlId window, const std::string& format, int value);  ///< one "%d"

/// A small whole number as "%d", any other as "%f", a pair as {x,y}; under every locale alike.
void writeValueAtPen(ControlId window, double value);
void writeValueAtPen(ControlId window, std::array<double, 2> pair);

struct PaletteImage {
    const std::vector<std::array<int, 3>>& palette;      ///< red, green and blue, modulo 256
    const std::vector<std::vector<std::int32_t>>& rows;  ///< indices into the palette
};

/// An index without an entry is black. A failure gives no bitmap, which drawBitmap reports.
Bitmap makePaletteBitmap(const PaletteImage& image);
void drawBitmap(ControlId window, const Bitmap& bitmap, int x, int y);
