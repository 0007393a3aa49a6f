// The values that pass between the program, the toolkit and the display.
#pragma once

#include <cstdint>
#include <vector>

/// Stands for a window, a menu or a menu item. Small and positive; 0 is no control.
using ControlId = int;

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

/// Owns its pixels, so replacing a bitmap releases the old one. Without pixels it is no bitmap.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  ///< row after row, from the top
};

enum MouseCode {
    MOUSE_MOVE = 512,
    LEFT_DOWN = 513,
    LEFT_UP = 514,
    LEFT_DOUBLE_CLICK = 515,
    RIGHT_DOWN = 516,
    RIGHT_UP = 517,
    RIGHT_DOUBLE_CLICK = 518,
    MOUSE_WHEEL = 522,
};
