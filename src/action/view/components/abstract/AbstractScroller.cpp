/*
 * Moves a target sprite behind a masked window by dragging, gliding and springing. Pointer moves
 * place the target directly and build up velocity; the frame handler damps that velocity and, once
 * the pointer is up, adds it and the edge correction to the position. Both paths share the axis
 * flags, which resize derives from the target and window sizes, so resize has to run again when
 * either size changes. Nothing is driven until active(true) is called on a built scroller with a
 * target.
 */
#include "action/view/components/abstract/AbstractScroller.hpp"

#include <cmath>

#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

namespace {

constexpr double HALF_PIXEL = 0.5;

/// To the nearest whole pixel, halves towards positive infinity.
double roundPixel(double v) {
    return std::floor(v + HALF_PIXEL);
}

/// The spring's pull on a page `gap` px past its edge: a share of the gap a frame, or the
/// whole gap once that share would round to less than a pixel, so the page does not come
/// to rest a rounding pixel off its edge.
double springStep(double gap) {
    // A gap of -20 gives a step of -8, while a gap of 1 would give 0.4, under half a pixel, so the
    // whole 1 is taken.
    const double step = gap * AbstractScroller::BOUNCE;
    return std::abs(step) < HALF_PIXEL ? gap : step;
}

}  // namespace

AbstractScroller::AbstractScroller() {}

AbstractScroller::~AbstractScroller() = default;

void AbstractScroller::build() {
    stage_ = stage();
    holder_ = std::make_shared<platform::Sprite>();
    addChild(holder_);
    masker_ = {0, 0, static_cast<double>(stage_->stageWidth()),
               static_cast<double>(stage_->stageHeight())};
    holder_->setMask(masker_);
    // Comes last because setTarget needs the holder, and the config call expected from the
    // subclass needs the stage to measure the window.
    constructTarget();
}

void AbstractScroller::setTarget(std::shared_ptr<platform::Sprite> target) {
    if (target_)
        holder_->removeChild(target_.get());
    target_ = std::move(target);
    holder_->addChild(target_);
}

// Before the build only the values are stored. Once stage and target exist, resize replaces both
// flags with its own measurements, so the arguments do not force an axis to move.
void AbstractScroller::config(const std::string& align, bool allowX, bool allowY) {
    align_ = align;
    allowX_ = allowX;
    allowY_ = allowY;
    resize();
}

void AbstractScroller::resize() {
    if (!stage_)
        return;
    // The window runs from the scroller's origin to the bottom of the stage, and each axis
    // is decided against it, so every part of a content taller than it can be brought
    // into view.
    masker_ = {0, 0, static_cast<double>(stage_->stageWidth()), stage_->stageHeight() - y()};
    holder_->setMask(masker_);
    if (!target_)
        return;
    // The comparison is strict: with a stage 600 high and the scroller at y 120 the window is 480
    // high, so content of 480 stays put and content of 481 scrolls.
    allowX_ = target_->width() > masker_.w;
    allowY_ = target_->height() > masker_.h;
    reset();
}

void AbstractScroller::reset() {
    if (!target_)
        return;
    // The offset is half of WIDE_SLACK, which starts wide content in the middle of its range: a
    // window of 400 and a target of 1000 give -300 + 25 = -275, halfway between 0 and the
    // right-hand limit of -550.
    const double offset = allowX_ ? WIDE_OFFSET : 0;
    const double x = (masker_.w - target_->width()) / 2 + offset;
    const double y =
        align_ == ALIGN_TOP ? masker_.y : masker_.y + (masker_.h - target_->height()) / 2 + offset;
    target_->setPosition(roundPixel(x), roundPixel(y));
    velocityX_ = 0;
    velocityY_ = 0;
}

void AbstractScroller::active(bool on) {
    if (!target_ || !stage_)
        return;
    if (!on) {
        downHandler_.cancel();
        frameHandler_.cancel();
        frameMark_.cancel();
        return;
    }
    pressed_ = false;
    moved_ = false;
    if (!stage_->hasListener(platform::ev::POINTER_DOWN))
        downHandler_ = stage_->addListener(platform::ev::POINTER_DOWN,
                                           [this](platform::Event& e) { onPointerDown(e); });
    // The clock's frame callback is not visible on the stage, so an empty listener marks the stage
    // as taken. Another scroller's check, or a repeated active(true) on this one, finds the mark
    // and adds no second frame handler.
    if (!stage_->hasListener(FRAME_HANDLER)) {
        frameMark_ = stage_->addListener(FRAME_HANDLER, [](platform::Event&) {});
        frameHandler_ = stage_->runtime().clock.onFrame([this] { onFrame(); });
    }
}

platform::Point AbstractScroller::local(const platform::Event& e) const {
    return globalToLocal(e.stagePoint);
}

void AbstractScroller::onPointerDown(platform::Event& e) {
    if (pressed_)
        return;
    pressPoint_ = lastPoint_ = local(e);
    pressed_ = true;
    // Drags are measured from this fixed start and not from the previous position, so the rounding
    // of each move does not add up.
    pressTarget_ = {target_->x(), target_->y()};
    // Up and move are listened for on the stage and only during a press, so the drag goes on when
    // the pointer leaves the content.
    upHandler_ = stage_->addListener(platform::ev::POINTER_UP,
                                     [this](platform::Event& up) { onPointerUp(up); });
    moveHandler_ = stage_->addListener(platform::ev::POINTER_MOVE,
                                       [this](platform::Event& move) { onPointerMove(move); });
    moved_ = false;
}

void AbstractScroller::onPointerMove(platform::Event& e) {
    if (!pressed_)
        return;
    const platform::Point p = local(e);
    const double dx = p.x - pressPoint_.x, dy = p.y - pressPoint_.y;
    const double tx = target_->x(), ty = target_->y();
    const double tw = target_->width(), th = target_->height();
    const double mw = masker_.w, mh = masker_.h, my = masker_.y;
    const double followX = pressTarget_.x + dx, followY = pressTarget_.y + dy;
    double x = restingX();
    if (allowX_) {
        if (tx > 0)
            x = followX / 2;
        else if (tx < mw - tw)
            x = (mw - tw) / 2 + followX / 2;
        else
            x = followX;
    }
    double y = restingY();
    if (allowY_) {
        if (ty > my)
            y = my / 2 + followY / 2;
        else if (ty < mh + my - th)
            y = (mh + my - th) / 2 + followY / 2;
        else
            y = followY;
    }
    target_->setPosition(roundPixel(x), roundPixel(y));
    // Gains from moves compete with the damping in onFrame: a steady 10 px move per frame adds 4
    // and keeps 80 %, so the velocity settles at 16 after each frame.
    velocityY_ += (p.y - lastPoint_.y) * SPEED;
    velocityX_ += (p.x - lastPoint_.x) * SPEED;
    lastPoint_ = p;
    moved_ = true;
}

void AbstractScroller::onPointerUp(platform::Event&) {
    if (!pressed_)
        return;
    pressed_ = false;
    upHandler_.cancel();
    moveHandler_.cancel();
    if (!moved_)
        doClick();
}

double AbstractScroller::restingX() const {
    return (masker_.w - target_->width()) / 2;
}

double AbstractScroller::restingY() const {
    if (align_ == ALIGN_TOP)
        return masker_.y;
    return (masker_.h + masker_.y - target_->height()) / 2;
}

// Gives the step back towards the allowed range, or 0 inside it. With a window of 400, a target of
// 1000 and a slack of 50 the lower limit is -550: at -570 the gap is 20 and the step 8, while at
// 30 the step is -12.
double AbstractScroller::correctionX() const {
    const double tx = target_->x(), tw = target_->width(), mw = masker_.w;
    const double slack = allowX_ ? WIDE_SLACK : 0;
    if (tx > 0 || tw <= mw)
        return springStep(-tx);
    if (tx + tw - slack < mw)
        return springStep(mw - tw + slack - tx);
    return 0;
}

double AbstractScroller::correctionY() const {
    const double ty = target_->y(), th = target_->height();
    const double mh = masker_.h, my = masker_.y;
    const double slack = allowX_ ? WIDE_SLACK : 0;
    if (ty > my || th <= mh)
        return springStep(my - ty);
    if (ty + th - slack < mh + my)
        return springStep(mh + my - th + slack - ty);
    return 0;
}

void AbstractScroller::onFrame() {
    const double keep = pressed_ ? MOUSE_TRANSMISSION : TRANSMISSION;
    velocityX_ *= keep;
    velocityY_ *= keep;
    // During a press the velocity is only damped, so holding still before release lets the
    // momentum fade; the position belongs to onPointerMove.
    if (pressed_)
        return;
    const double x = allowX_ ? target_->x() + velocityX_ + correctionX() : restingX();
    double y = restingY();
    if (allowY_)
        y = target_->y() + velocityY_ + correctionY();
    else if (align_ != ALIGN_TOP && allowX_)
        y += WIDE_OFFSET;
    // Positions are whole pixels, so inside the range a velocity below half a pixel no longer
    // moves the content and the glide ends.
    target_->setPosition(roundPixel(x), roundPixel(y));
}

}  // namespace tantrum
