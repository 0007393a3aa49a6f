// The iteration without any shortcut: what the tests compare with and the benchmark measures by.
#pragma once

#include <vector>

#include "toolkit/types.h"

struct View {
    double x0;
    double y0;
    double step;
};

constexpr View startView{-2, -1.25, 2.5 / 480};

constexpr View viewAround(double x, double y, double height) {
    const double step = height / 480;
    return {x - 260 * step, y - 240 * step, step};
}

/// The view whose origin is this pixel of another view.
constexpr View section(View view, Point corner, double step) {
    return {view.x0 + corner.x * view.step, view.y0 + corner.y * view.step, step};
}

constexpr View periodThreeBulb = viewAround(-0.1226, 0.7449, 0.25);
constexpr View deepSpiral = viewAround(-0.743643887, 0.131825904, 1e-5);

inline int plainLoop(double x, double y, int limit) {
    double a = 0;
    double b = 0;
    for (int step = 1; step <= limit; ++step) {
        const double nextA = (a * a - b * b) + x;
        b = 2 * a * b + y;
        a = nextA;
        if (a * a + b * b > 4) return step;
    }
    return limit;
}

inline std::vector<std::vector<int>> plainGrid(View view, int limit) {
    std::vector grid(480, std::vector<int>(520));
    double y = view.y0;
    for (auto& row : grid) {
        for (int j = 1; j <= 520; ++j) row[j - 1] = plainLoop(view.x0 + j * view.step, y, limit);
        y += view.step;
    }
    return grid;
}
