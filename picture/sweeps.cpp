#include "picture/picture.h"

namespace {

constexpr int mirroredLimit = 100;
constexpr std::array black{0, 0, 0};

std::int32_t countAt(double x, double y, int limit) {
    if (c_func(cycletestFunc, {x, y}) == 0) return 0;
    return c_func(iterateFunc, {x, y, static_cast<double>(limit)});
}

void sweep(double rowOriginX, double y0, double step, int rows, int limit) {
    startTime = clock_seconds();
    countGrid.assign(rows, std::vector<std::int32_t>(gridColumns));
    double rowY = y0;
    for (auto& row : countGrid) {
        for (int j = 1; j <= gridColumns; ++j) {
            row[j - 1] = countAt(rowOriginX + j * step, rowY, limit);
        }
        // Added row by row: a product would differ in the last bits.
        rowY += step;
    }
}

/// Black for the count 0, then a colour for each count below the limit.
void buildPalette(int limit) {
    palette = {black};
    for (int k = 2; k <= limit; ++k) palette.push_back({5 * k, 0, 10 * k});
}

}  // namespace

void computeGrid(double x0, double y0, double step) {
    mirrorMode = 0;
    sweep(x0, y0, step, gridRows, iterLimit);
    buildPalette(iterLimit);
    palette.push_back(black);  // for the points that reach the limit
}

void computeMirroredGrid(double x0, double y0, double step) {
    mirrorMode = 1;
    sweep(x0, y0, step, mirroredRows, mirroredLimit);
    buildPalette(mirroredLimit);
    endTime = clock_seconds();
}
