// Turns a view of the complex plane into iteration counts and their palette, by asking the
// iteration library about every sample point. Knows no window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/runtime.h"

constexpr int gridColumns = 520;
constexpr int gridRows = 480;
constexpr int mirroredRows = gridRows / 2;

// The binding of the iteration library

inline Library iterateLibrary = nullptr;
inline int iterateFunc = 0;
inline int cycletestFunc = 0;

/// Reports no failure: what is missing ends the program when a sweep first calls it.
void loadIterateLibrary();

// What a sweep leaves

/// The rows from the top, each of gridColumns counts from the left.
inline std::vector<std::vector<std::int32_t>> countGrid;

/// Red, green and blue, indexed by count. Only the low 8 bits of a component show.
inline std::vector<std::array<int, 3>> palette;

/// 1 when countGrid holds only the upper half of a symmetric picture, else 0.
inline int mirrorMode = 0;

inline double startTime = 0;  ///< the clock at the start of the last sweep
inline double endTime = 0;    ///< the clock at the end of the last mirrored sweep

// The sweeps. The first column lies one step to the right of x0; the first row lies on y0 itself.

inline int iterLimit = 0;

/// Sweeps gridRows rows with iterLimit.
void computeGrid(double x0, double y0, double step);

/// Sweeps mirroredRows rows of a view that is symmetric about the real axis, with the limit 100.
void computeMirroredGrid(double x0, double y0, double step);
