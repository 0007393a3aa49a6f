/*
 * Shows a modal box with a text and a row of answer buttons, and runs its own event loop until one
 * is chosen or the box is closed. The text is measured first, because the box's height and the
 * buttons' position follow from it. A button's callback stores the button in a local pointer of
 * ask, which runUntil watches by reference.
 */
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <list>

#include "toolkit/display.h"
#include "toolkit/fltk/input.h"

namespace {

constexpr int gap = 12;
constexpr int buttonWidth = 76;
constexpr int buttonHeight = 24;
constexpr int textWidth = 340;

int heightOf(const std::string& text) {
    int width = textWidth;
    int height = 0;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    // Reads width as the wrapping limit and overwrites both variables, hence the copy of
    // textWidth. It measures in the current font, so fl_font must come first.
    fl_measure(text.c_str(), width, height);
    return height;
}

void runUntil(Fl_Window& box, const Fl_Widget* const& chosen) {
    // A repaint beneath an open menu can raise a box, and the menu would keep all input from it.
    Fl_Window* menu = Fl::grab();
    // Without the grab, intercept also lets the box's input through to FLTK instead of queuing it.
    Fl::grab(nullptr);
    box.set_modal();
    box.hotspot(&box);
    box.show();
    while (!chosen && box.shown()) {
        // Only peeks at the event; Fl::check then takes it and runs the callbacks.
        sleepUntilEvent();
        Fl::check();
    }
    box.hide();
    Fl::grab(menu);
    Fl::flush();
}

}  // namespace

std::string display::ask(const std::string& title, const std::string& text,
                         const std::vector<std::string>& answers) {
    const int textHeight = heightOf(text);
    Fl_Window box(textWidth + 2 * gap, textHeight + buttonHeight + 3 * gap, title.c_str());
    box.callback([](Fl_Widget* window) {
        if (Fl::event() == FL_CLOSE) window->hide();  // and not on Escape
    });
    Fl_Box message(gap, gap, textWidth, textHeight, text.c_str());
    message.align(FL_ALIGN_INSIDE | FL_ALIGN_TOP_LEFT | FL_ALIGN_WRAP);

    const Fl_Widget* chosen = nullptr;
    const auto choose = [](Fl_Widget* button, void* result) {
        *static_cast<const Fl_Widget**>(result) = button;
    };
    // FLTK holds pointers to the buttons, and a list never moves its elements as it grows.
    std::list<Fl_Button> buttons;
    // Leaves one gap at the right: in a box 364 wide, three buttons start at 100, 188 and 276, and
    // the last ends at 352.
    int x = box.w() - static_cast<int>(answers.size()) * (buttonWidth + gap);
    for (const std::string& answer : answers) {
        buttons.emplace_back(x, textHeight + 2 * gap, buttonWidth, buttonHeight, answer.c_str());
        buttons.back().callback(choose, &chosen);
        x += buttonWidth + gap;
    }
    // Enter picks the first answer. This and back() below need at least one answer.
    buttons.front().shortcut(FL_Enter);
    box.end();

    runUntil(box, chosen);
    return chosen ? chosen->label() : answers.back();
}
