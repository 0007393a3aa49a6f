/*
 * Makes fonts from a face and a size in points. textFont goes through the entries of w32Defaults,
 * split at semicolons and then at the equals sign, and takes the first font entry that parseFont
 * accepts; a rejected one is reported on stderr and the search goes on. If none is left, the
 * default font serves.
 */
#include <strings.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "toolkit/internal.h"

namespace {

constexpr const char* defaultFace = "ms sans serif";
constexpr int defaultPoints = 8;
constexpr int minPoints = 4;
constexpr int maxPoints = 72;

// Sizes are converted at 96 pixels to 72 points and rounded: 8 points give 10.67, hence 11 pixels.
display::Font fontOf(const std::string& face, int points) {
    constexpr double pixelsPerPoint = 96.0 / 72;
    // The system's own substitute for the default face is too wide for windows laid out for it.
    const bool isDefaultFace = strcasecmp(face.c_str(), defaultFace) == 0;
    return {isDefaultFace ? "Liberation Sans" : face,
            static_cast<int>(std::lround(points * pixelsPerPoint))};
}

std::string trimmed(std::string text) {
    // For text of nothing but spaces the search gives npos, and npos + 1 is 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

/// What stands before and after the first separator.
std::pair<std::string, std::string> split(const std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    return {trimmed(text.substr(0, at)),
            at == std::string::npos ? "" : trimmed(text.substr(at + 1))};
}

std::optional<display::Font> parseFont(const std::string& value) {
    const auto [face, size] = split(value, ',');
    const char* end = size.data() + size.size();
    int points = 0;
    // The number must reach the end, so "8pt" fails. An empty or overflowing size leaves points at
    // 0, which the range check rejects.
    const bool isNumber = std::from_chars(size.data(), end, points).ptr == end;
    if (face.empty() || !isNumber || points < minPoints || points > maxPoints) return std::nullopt;
    return fontOf(face, points);
}

}  // namespace

display::Font defaultFont() { return fontOf(defaultFace, defaultPoints); }

display::Font textFont() {
    const char* variable = std::getenv("w32Defaults");
    std::istringstream entries(variable ? variable : "");
    for (std::string entry; std::getline(entries, entry, ';');) {
        const auto [name, value] = split(entry, '=');
        if (name != "font") continue;
        if (const auto font = parseFont(value)) return *font;
        std::fprintf(stderr, "w32Defaults: expected font=<face>,<points> with %d to %d points.\n",
                     minPoints, maxPoints);
    }
    return defaultFont();
}
