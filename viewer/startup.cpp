/*
 * Builds the windows and menus, sets the start values, connects the handlers and runs the event
 * loop. The order in setUpViewer matters: control ids exist only after createControls, and the
 * handler tables are indexed by them. The library and the view must be ready before WinMain, since
 * opening the main window already sweeps the picture.
 */
#include "viewer/viewer.h"

namespace {

constexpr int mainWindowSide = gridColumns;  // with the frame, which leaves the picture's edges out
// Minus 1 stands for system colour 0.
constexpr int scrollBarColor = -1;

ControlId createMenu(const char* caption) {
    return createEx(MENU, caption, Window1, 0, 0, 0, 0, 0, 0);
}

ControlId createItem(ControlId menu, const char* caption) {
    return createEx(MENUITEM, caption, menu, 0, 0, 0, 0, 0, 0);
}

void createControls() {
    Window1 =
        createEx(WINDOW, "Mandelbrot - Menge", 0, 50, 50, mainWindowSide, mainWindowSide, 0, 0);
    setWindowBackground(Window1, scrollBarColor);

    // Menus and items are appended, so the order of these calls is the order on the screen.
    Menu_101 = createMenu("Neu/Iteration");
    MenuItem_102 = createItem(Menu_101, "Neustart (Iter100)");
    MenuItem_105 = createItem(Menu_101, "Iter25");
    MenuItem_106 = createItem(Menu_101, "Iter100");
    MenuItem_103 = createItem(Menu_101, "Iter500");
    MenuItem_104 = createItem(Menu_101, "Iter1000");

    Menu_107 = createMenu("Zoom");
    MenuItem_108 = createItem(Menu_107, "Faktor 2");
    MenuItem_109 = createItem(Menu_107, "Faktor 4");
    MenuItem_110 = createItem(Menu_107, "Faktor 8");

    Menu_111 = createMenu("Hilfe");
    MenuItem_112 = createItem(Menu_111, "Hife/Info");

    // Made hidden; it appears when MenuItem_112 is chosen.
    Window3 = createEx(WINDOW, "Info und Hilfe", 0, 100, 100, 400, 250, 0, 0);
}

// Handlers are found by name at run time, so renaming one means changing its string here as well;
// the compiler will not notice a mismatch.
void registerHandlers() {
    mouseHandlers[Window1] = routine_id("Window1_onMouse");
    openHandlers[Window1] = routine_id("Window1_onOpen");
    paintHandlers[Window1] = routine_id("Window1_onPaint");
    clickHandlers[MenuItem_102] = routine_id("MenuItem_102_onClick");
    clickHandlers[MenuItem_105] = routine_id("MenuItem_105_onClick");
    clickHandlers[MenuItem_106] = routine_id("MenuItem_106_onClick");
    clickHandlers[MenuItem_103] = routine_id("MenuItem_103_onClick");
    clickHandlers[MenuItem_104] = routine_id("MenuItem_104_onClick");
    clickHandlers[MenuItem_108] = routine_id("MenuItem_108_onClick");
    clickHandlers[MenuItem_109] = routine_id("MenuItem_109_onClick");
    clickHandlers[MenuItem_110] = routine_id("MenuItem_110_onClick");
    clickHandlers[MenuItem_112] = routine_id("MenuItem_112_onClick");
    paintHandlers[Window3] = routine_id("Window3_onPaint");
}

}  // namespace

void setStartView() {
    originX = -2;
    originY = -1.25;
    // The rows cover 2.5 units from -1.25 on, which puts the real axis at row gridRows / 2, as the
    // mirrored sweep needs.
    pixelStep = 2.5 / gridRows;
    iterLimit = 100;
}

void setUpViewer() {
    enableHandlerTables(1);
    createControls();
    loadIterateLibrary();
    setStartView();
    zoomFactor = 2;
    registerHandlers();
}

void startViewer() {
    setUpViewer();
    WinMain(Window1, 0);
    // Reached once the user has closed the main window.
    run_cleanup(0);
}
