/*
 * Turns pointer events on an image button into a choice between two stacked faces and a click hook
 * for subclasses. The build step records the holder, lets construct supply the faces and
 * subscribes the handlers. While the button is active, each handler updates the pressed flag and
 * redraws, and showState derives the visible face from the pressed and selected flags.
 */
#include "action/view/components/abstract/AbstractBtn.hpp"

#include <cmath>

#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

AbstractBtn::AbstractBtn() {
    // The button itself is the pointer target, whichever face is showing.
    setMouseChildren(false);
}

// The holder is stored first because the artwork lookups that construct may make start from it.
void AbstractBtn::build() {
    holder_ = parent();
    construct();
    addListeners();
    showState();
}

void AbstractBtn::addListeners() {
    addListener(platform::ev::POINTER_DOWN, [this](platform::Event& e) {
        onPointerDown(e);
    }).release();
    addListener(platform::ev::POINTER_UP, [this](platform::Event& e) { onPointerUp(e); }).release();
    addListener(platform::ev::POINTER_OUT, [this](platform::Event& e) {
        onPointerOut(e);
    }).release();
}

void AbstractBtn::onPointerDown(platform::Event&) {
    if (!active_)
        return;
    down_ = true;
    redraw();
}

void AbstractBtn::onPointerUp(platform::Event&) {
    if (!active_)
        return;
    down_ = false;
    redraw();
    // Comes after the redraw, so the released face is already rendered when the subclass reacts to
    // the click.
    doClick();
}

void AbstractBtn::onPointerOut(platform::Event&) {
    if (!active_)
        return;
    down_ = false;
    redraw();
}

void AbstractBtn::redraw() {
    showState();
    if (auto* s = stage())
        s->renderNow();
}

void AbstractBtn::setSelected(bool on) {
    selected_ = on;
    showState();
}

void AbstractBtn::reset() {
    selected_ = false;
    down_ = false;
    showState();
}

void AbstractBtn::showState() {
    // setSelected and reset may run before the faces exist; their flags are kept, and the
    // showState at the end of build applies them.
    if (!out_ || !over_)
        return;
    out_->setVisible(false);
    over_->setVisible(false);
    // Pressed and selected each swap the faces; both together swap them back.
    const bool pressedLook = selected_ != down_;
    (pressedLook ? over_ : out_)->setVisible(true);
}

void AbstractBtn::setFaces(std::shared_ptr<platform::Bitmap> out,
                           std::shared_ptr<platform::Bitmap> over, bool centred) {
    auto face = [centred](std::shared_ptr<platform::Bitmap> bitmap) {
        auto sprite = std::make_shared<platform::Sprite>();
        // A null bitmap, which artworkCopy returns for unprepared artwork, still yields an empty
        // sprite, so both faces exist and showState keeps working.
        if (bitmap) {
            // Cutting to whole pixels keeps the bitmap on the pixel grid: a width of 75 gives
            // -37.5, which becomes -37.
            if (centred)
                bitmap->setPosition(std::trunc(-bitmap->width() / 2),
                                    std::trunc(-bitmap->height() / 2));
            sprite->addChild(bitmap);
        }
        return sprite;
    };
    out_ = face(std::move(out));
    over_ = face(std::move(over));
    addChild(out_);
    addChild(over_);
}

std::shared_ptr<platform::Bitmap> AbstractBtn::artworkCopy(const std::string& identity) const {
    const GraphicsHolder* source = GraphicsHolder::nearest(holder_);
    return source ? source->copyByName(identity) : nullptr;
}

std::shared_ptr<platform::Bitmap> AbstractBtn::artwork(const std::string& identity) const {
    const GraphicsHolder* source = GraphicsHolder::nearest(holder_);
    return source ? source->graphicsDataByName(identity) : nullptr;
}

}  // namespace tantrum
