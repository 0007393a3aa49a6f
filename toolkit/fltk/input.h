// Input, taken out of FLTK's hands and dealt out one event at a time.
//
// FLTK handles all waiting events in one go. After a long handler it would open a menu ahead of
// the clicks made before, and feed that menu the clicks made after the choice.
#pragma once

#include <FL/Fl_Widget.H>

/// From now on FLTK's loop only puts input and exposures aside, and nextEvent acts on them.
void interceptEvents();

/// The callback of every menu item.
void onMenuChoice(Fl_Widget* bar, long item);

/// Brings FLTK's widgets up to date on the screen and sleeps until the X server has news.
void sleepUntilEvent();
