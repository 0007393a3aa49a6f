/*
 * Turns countGrid into bitmaps and shows them in the main window with a time in seconds. A paint
 * event redraws from the counts at hand, and recomputePicture runs a sweep first.
 */
#include "viewer/viewer.h"

namespace {

constexpr Point pictureCorner{1, 1};
constexpr Point waitTextCorner{1, 20};

Bitmap imageBitmap;
Bitmap mirrorBitmap;

void drawPicture() {
    imageBitmap = makePaletteBitmap({palette, countGrid});
    // In mirror mode the same rows are shown again in reverse order, mirroredRows further down.
    if (mirrorMode == 1) mirrorBitmap = makePaletteBitmap({palette, reverse_sequence(countGrid)});

    const auto [x, y] = pictureCorner;
    drawBitmap(Window1, imageBitmap, x, y);
    if (mirrorMode == 1) drawBitmap(Window1, mirrorBitmap, x, y + mirroredRows);
}

void writeSeconds(double seconds) {
    setWriteColor(Window1, WHITE);
    writeValueAtPen(Window1, seconds);
}

void paintImage() {
    drawPicture();
    writeSeconds(endTime);
}

}  // namespace

void recomputePicture(Sweep sweep) {
    setPenPos(Window1, waitTextCorner.x, waitTextCorner.y);
    writeAtPen(Window1, "Bitte warten....");
    // Moved before the sweep so that the seconds appear in the corner; drawing the bitmap leaves
    // the pen alone.
    setPenPos(Window1, pictureCorner.x, pictureCorner.y);
    sweep(originX, originY, pixelStep);
    drawPicture();
    writeSeconds(clock_seconds() - startTime);
}

// The open event precedes the first painting, which needs these counts.
void Window1_onOpen() { computeMirroredGrid(originX, originY, pixelStep); }

void Window1_onPaint(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) { paintImage(); }
