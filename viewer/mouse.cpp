/*
 * Turns mouse events into new views. A left drag selects a square and a right click zooms in
 * around the pointer; both then recompute the picture. saveView has to run before setView, because
 * pixels are converted with the saved view while the shared one is overwritten.
 */
#include <algorithm>
#include <cstdlib>

#include "viewer/viewer.h"

namespace {

constexpr int factorTextDrop = 20;

// The view in which the user pointed, kept while the new one is worked out.
double oldOriginX = 0;
double oldOriginY = 0;
double oldStep = 0;

void saveView() {
    oldStep = pixelStep;
    oldOriginX = originX;
    oldOriginY = originY;
}

double realPartAt(int x) { return oldOriginX + x * oldStep; }

double imaginaryPartAt(int y) { return oldOriginY + y * oldStep; }

void setView(Point corner, double step) {
    pixelStep = step;
    originX = realPartAt(corner.x);
    originY = imaginaryPartAt(corner.y);
}

Point pointerInWindow() {
    const Point screen = pointerScreenPosition();
    return clientPosition(Window1, screen.x, screen.y);
}

void writeCoordinateAt(Point point) {
    setPenPos(Window1, point.x, point.y);
    writeValueAtPen(Window1, {realPartAt(point.x), imaginaryPartAt(point.y)});
}

/// Only the width of a drag sets the zoom; of its height, only the direction counts for the square.
void selectSection(Point from, Point to) {
    const int side = std::abs(to.x - from.x);
    setView({std::min(from.x, to.x), std::min(from.y, to.y)}, oldStep * side / gridRows);

    const Point corner{to.x, to.y > from.y ? from.y + side : from.y - side};
    drawRectangle(Window1, 0, from.x, from.y, corner.x, corner.y);
    writeCoordinateAt(corner);
}

void onLeftPress() {
    pressPoint = pointerInWindow();
    saveView();
    writeCoordinateAt(*pressPoint);
}

void onLeftRelease() {
    if (!pressPoint) return;
    const Point releasePoint = pointerInWindow();
    saveView();
    // A drag without width would give a step of 0. Such a release keeps the view, yet the picture
    // is still recomputed.
    if (releasePoint.x != pressPoint->x && releasePoint.y != pressPoint->y) {
        selectSection(*pressPoint, releasePoint);
    }
    recomputePicture(computeGrid);
}

void onRightPress() {
    const Point clickPoint = pointerInWindow();
    const auto [x, y] = clickPoint;
    // The new view spans gridRows / zoomFactor old pixels, so half of that lies on each side of
    // the click. The factor must not be 0; setUpViewer starts it at 2.
    const int halfSide = gridRows / 2 / zoomFactor;
    saveView();
    drawRectangle(Window1, 0, x - halfSide, y + halfSide, x + halfSide, y - halfSide);
    setView({x - halfSide, y - halfSide}, oldStep / zoomFactor);
    // Still right after setView, as the conversion reads the saved view.
    writeCoordinateAt(clickPoint);
    setPenPos(Window1, x, y + factorTextDrop);
    writeFormattedAtPen(Window1, "Zoomfaktor: %d", zoomFactor);
    recomputePicture(computeGrid);
}

}  // namespace

void Window1_onMouse(int event, int /*x*/, int /*y*/, int /*keys*/) {
    setPenColor(Window1, WHITE);
    if (event == LEFT_DOWN) onLeftPress();
    if (event == LEFT_UP) onLeftRelease();
    if (event == RIGHT_DOWN) onRightPress();
}
