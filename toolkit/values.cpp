#include <charconv>
#include <cmath>

#include "toolkit/internal.h"

std::string formatValue(double value) {
    constexpr int integerBound = 1 << 30;
    if (value >= -integerBound && value < integerBound && value == std::trunc(value)) {
        return std::to_string(static_cast<int>(value));
    }
    if (std::isnan(value)) return "nan";  // its sign means nothing

    // Unlike printf, to_chars writes a point under every locale.
    constexpr int decimals = 6;
    std::array<char, 320> text{};  // the largest double has 309 digits before the point
    char* end =
        std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals).ptr;
    return {text.begin(), end};
}
