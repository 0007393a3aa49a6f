// One of the program's windows. FLTK draws its menu bar; the client area below belongs to the
// toolkit, and FLTK never touches it.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <functional>
#include <map>
#include <memory>

#include "toolkit/display.h"

class Frame : public Fl_Window {
public:
    Frame(ControlId id, const std::string& caption, Rect place, display::Painter painter);

    ControlId id() const { return id_; }
    Rect clientArea() const;  ///< within the window

    /// Makes room for the bar when it is first asked for.
    Fl_Menu_Bar& menuBar();

    void open();
    void close();
    void rememberNormalPlace();

    /// Weston places a window without telling it. FLTK would then look for the bar in the old
    /// place, find the press outside it, and close the menu before it shows.
    void learnPositionFrom(const XButtonEvent& press);

    void markDamaged(Rect area);
    void paintDamaged();

    /// Runs FLTK drawing calls, given the client area's top edge. False if the window is hidden.
    bool drawInClientArea(const std::function<void(int top)>& drawing);

private:
    using OwnedRegion = std::unique_ptr<std::remove_pointer_t<Region>, decltype(&XDestroyRegion)>;
    static OwnedRegion regionOf(Rect area);

    /// FLTK keeps no X window while it is hidden, so this is needed after every close.
    void create();
    void draw() override;

    ControlId id_;
    display::Painter painter_;
    Rect normalPlace_;
    Fl_Menu_Bar bar_;
    Fl_Box client_;
    OwnedRegion damaged_ = regionOf({});
    Region beingPainted_ = nullptr;
};

inline std::map<ControlId, Frame> frames;
