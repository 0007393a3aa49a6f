/*
 * Opens the help window from its menu item and writes its text from a fixed table. Since drawn
 * text is not remembered, each paint event writes the whole table again.
 */
#include "viewer/viewer.h"

namespace {

struct HelpLine {
    int y;
    const char* text;
};

constexpr int leftMargin = 5;

// Each y is the top of its line, in a window made 250 high including the frame.
constexpr auto helpLines = std::to_array<HelpLine>({
    {5, "Programmiert vom Mandelbrot-Team, Dezember 2026"},
    {30, "Funktionen des Programms:"},
    {55, "Linke Maustaste: Ausschnitt durch Ziehen bei gedrückter Maustaste auswählen"},
    {75, "Rechte Maustaste: Zoomen durch Klicken mit rechter Maustaste,"},
    {90, "Zoomfaktor über Menu wählbar."},
    {110, "Iterationtiefe über Menu wählbar"},
    {190, "                                     ----Quellmar is really easy !----"},
});

}  // namespace

void MenuItem_112_onClick() { openWindow(Window3, 0); }

void Window3_onPaint(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {
    for (const auto& [y, text] : helpLines) {
        setPenPos(Window3, leftMargin, y);
        writeAtPen(Window3, text);
    }
}
