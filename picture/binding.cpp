/*
 * Opens the iteration library and keeps the indices under which the sweeps call its two functions.
 */
#include "picture/picture.h"

void loadIterateLibrary() {
    iterateLibrary = open_dll("iterate.dll");
    iterateFunc = declare_c_func(iterateLibrary, "_iterate", {C_DOUBLE, C_DOUBLE, C_INT}, C_INT);
    cycletestFunc = declare_c_func(iterateLibrary, "_cycletest", {C_DOUBLE, C_DOUBLE}, C_INT);
}
