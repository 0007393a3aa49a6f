/*
 * Keeps pen position and colours in the window's control record and draws with them through the
 * display. Setting them draws nothing, and the text functions all end in writeAtPen, which leaves
 * the pen where it was, so the next text starts at the same point unless setPenPos comes between.
 */
#include <algorithm>
#include <cstdlib>

#include "toolkit/internal.h"

void setPenColor(ControlId window, Color color) { control(window).penColor = color; }

void setPenPos(ControlId window, int x, int y) { control(window).pen = {x, y}; }

void setWriteColor(ControlId window, Color color) { control(window).writeColor = color; }

void drawRectangle(ControlId window, int /*filled*/, int x1, int y1, int x2, int y2) {
    // Corners may come in either order: (30, 40) and (10, 15) give a rectangle at (10, 15), 20
    // wide and 25 high.
    const Rect area{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    display::drawOutline(window, area, control(window).penColor);
}

void writeAtPen(ControlId window, const std::string& text) {
    display::drawText(window, control(window).pen, text, control(window).writeColor);
}

void writeFormattedAtPen(ControlId window, const std::string& format, int value) {
    std::string text = format;
    // Only the first %d is replaced, and the format must contain one, as replace throws when find
    // gives npos.
    writeAtPen(window, text.replace(text.find("%d"), 2, std::to_string(value)));
}

void writeValueAtPen(ControlId window, double value) { writeAtPen(window, formatValue(value)); }

void writeValueAtPen(ControlId window, std::array<double, 2> pair) {
    writeAtPen(window, '{' + formatValue(pair[0]) + ',' + formatValue(pair[1]) + '}');
}

void drawBitmap(ControlId window, const Bitmap& bitmap, int x, int y) {
    if (bitmap.pixels.empty()) {
        reportWarning("drawBitmap:GetObject failed.");
    } else if (!display::drawPixels(window, {x, y}, bitmap)) {
        reportWarning("drawBitmap:CreateCompatibleDC failed.");
    }
}
