/*
 * Turns rows of palette indices into one run of colours, row after row; no rows, uneven rows or a
 * failed allocation give an empty bitmap instead of an exception.
 */
#include <new>
#include <utility>

#include "toolkit/toolkit.h"

namespace {

// Wraps rather than clamps: 256 becomes 0 and -1 becomes 255.
Color lowBytes(const std::array<int, 3>& entry) {
    const auto lowByte = [](int component) { return static_cast<std::uint8_t>(component); };
    return {lowByte(entry[0]), lowByte(entry[1]), lowByte(entry[2])};
}

}  // namespace

Bitmap makePaletteBitmap(const PaletteImage& image) try {
    const auto& [palette, rows] = image;
    if (rows.empty()) return {};
    const std::size_t width = rows.front().size();

    std::vector<Color> pixels(width * rows.size());
    auto pixel = pixels.begin();
    for (const auto& row : rows) {
        if (row.size() != width) return {};
        // With four palette entries, index 3 takes the last, while 4 and -1 turn black.
        for (const std::int32_t index : row) {
            *pixel++ = index >= 0 && index < std::ssize(palette) ? lowBytes(palette[index]) : BLACK;
        }
    }
    return {static_cast<int>(width), static_cast<int>(rows.size()), std::move(pixels)};
} catch (const std::bad_alloc&) {
    return {};
}
