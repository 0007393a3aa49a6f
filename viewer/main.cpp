/*
 * Hands over to startViewer, which ends the process itself.
 */
#include "viewer/viewer.h"

int main() { startViewer(); }
