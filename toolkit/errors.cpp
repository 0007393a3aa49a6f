/*
 * Puts errors to the user in a box and waits for the answer before going on; a refused warning
 * silences the later ones too.
 */
#include "toolkit/internal.h"

namespace {

bool showWarnings = true;

std::string boxTitle(const std::string& severity) { return "Win32Lib AppWindow - " + severity; }

}  // namespace

void reportWarning(const std::string& text) {
    if (!showWarnings) return;
    const std::string choices =
        "\n\nYes: continue.\nNo: continue and show no more warnings.\nCancel: end the program.";
    // Cancel must stay last: ask gives the last answer when the box is closed, so closing it
    // counts as Cancel.
    const std::string answer =
        display::ask(boxTitle("Error Warning"), text + choices, {"Yes", "No", "Cancel"});
    if (answer == "No") showWarnings = false;
    if (answer == "Cancel") fatal_error(text);
}

void reportFatal(const std::string& text) {
    display::ask(boxTitle("Fatal Error"), text, {"OK"});
    fatal_error(text);
}
