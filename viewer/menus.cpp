/*
 * Menu choices act on the shared view settings. A restart or a new limit recomputes the picture at
 * once, while a new zoom factor waits for the next right click.
 */
#include "viewer/viewer.h"

namespace {

// The view may lie anywhere by now, so the full grid is swept, not the mirrored one.
void recomputeWithLimit(int limit) {
    iterLimit = limit;
    recomputePicture(computeGrid);
}

}  // namespace

void MenuItem_102_onClick() {
    setStartView();
    recomputePicture(computeMirroredGrid);
}

void MenuItem_105_onClick() { recomputeWithLimit(25); }
void MenuItem_106_onClick() { recomputeWithLimit(100); }
void MenuItem_103_onClick() { recomputeWithLimit(500); }
void MenuItem_104_onClick() { recomputeWithLimit(1000); }

void MenuItem_108_onClick() { zoomFactor = 2; }
void MenuItem_109_onClick() { zoomFactor = 4; }
void MenuItem_110_onClick() { zoomFactor = 8; }
