#include "toolkit/fltk/frame.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <utility>

#include "toolkit/fltk/window_manager.h"

namespace {

constexpr int menuBarHeight = 20;

}  // namespace

Frame::Frame(ControlId id, const std::string& caption, Rect place, display::Painter painter)
    : Fl_Window(place.x, place.y, place.width, place.height),
      id_(id),
      painter_(painter),
      normalPlace_(place),
      bar_(0, 0, place.width, 0),
      client_(0, 0, place.width, place.height) {
    end();
    copy_label(caption.c_str());
    resizable(client_);
    size_range(1, 1);
    callback([](Fl_Widget*) {});  // FLTK's own hides the window on Escape
    bar_.box(FL_FLAT_BOX);
}

Rect Frame::clientArea() const { return {0, bar_.h(), w(), std::max(h() - bar_.h(), 0)}; }

Fl_Menu_Bar& Frame::menuBar() {
    bar_.size(w(), menuBarHeight);
    client_.resize(0, menuBarHeight, w(), h() - menuBarHeight);
    init_sizes();
    return bar_;
}

void Frame::create() {
    resize(normalPlace_.x, normalPlace_.y, normalPlace_.width, normalPlace_.height);
    show();
    // FLTK has just pulled the window in, if it hung over the edge of the screen.
    XMoveWindow(fl_display, fl_xid(this), normalPlace_.x, normalPlace_.y);

    // By default X throws the whole contents away when the size changes, texts and all.
    XSetWindowAttributes attributes{};
    attributes.bit_gravity = NorthWestGravity;
    XChangeWindowAttributes(fl_display, fl_xid(this), CWBitGravity, &attributes);
}

void Frame::open() {
    if (!shown()) create();
    bringToFront(fl_xid(this));
    Fl::check();  // takes in the first exposure now, which would otherwise cause a second paint
}

void Frame::close() {
    rememberNormalPlace();
    hide();
}

void Frame::rememberNormalPlace() {
    // In this order, since a window manager announces maximising before it resizes.
    const Rect place = placeOnScreen(fl_xid(this));
    if (isInNormalState(fl_xid(this))) normalPlace_ = place;
}

void Frame::learnPositionFrom(const XButtonEvent& press) {
    // These change only FLTK's record; position() would move the window.
    x(press.x_root - press.x);
    y(press.y_root - press.y);
}

void Frame::markDamaged(Rect area) {
    XUnionRegion(damaged_.get(), regionOf(area).get(), damaged_.get());
}

void Frame::paintDamaged() {
    const OwnedRegion area = std::exchange(damaged_, regionOf({}));
    XIntersectRegion(area.get(), regionOf(clientArea()).get(), area.get());
    if (!shown() || XEmptyRegion(area.get())) return;

    XRectangle bounds{};
    XClipBox(area.get(), &bounds);
    beingPainted_ = area.get();
    painter_(id_, {bounds.x, bounds.y - clientArea().y, bounds.width, bounds.height});
    beingPainted_ = nullptr;
    XFlush(fl_display);
}

bool Frame::drawInClientArea(const std::function<void(int top)>& drawing) {
    if (!shown()) return false;
    OwnedRegion clip = regionOf(clientArea());
    if (beingPainted_) XIntersectRegion(clip.get(), beingPainted_, clip.get());

    make_current();
    fl_clip_region(clip.release());
    drawing(clientArea().y);
    fl_clip_region(nullptr);

    // A repaint goes out in one piece, or its erasing would flicker.
    if (!beingPainted_) XSync(fl_display, False);
    return true;
}

Frame::OwnedRegion Frame::regionOf(Rect area) {
    XRectangle rectangle{static_cast<short>(area.x), static_cast<short>(area.y),
                         static_cast<unsigned short>(area.width),
                         static_cast<unsigned short>(area.height)};
    OwnedRegion region(XCreateRegion(), XDestroyRegion);
    XUnionRectWithRegion(&rectangle, region.get(), region.get());
    return region;
}

void Frame::draw() { draw_child(bar_); }
