/*
 * Plays a part's frames by moving a source rectangle over the shared sheet while a tween slides
 * the whole sprite in or out. The sprite must be on the stage first, because build makes the
 * picture and frame size and setup needs the stage for the ratio. During a move in, each tween
 * step calls update; afterwards runEmmiter drives the frames from the clock. Both paths share one
 * counter, which reset returns to 0.
 */
#include "action/view/components/gameview/effects/AbstractContainer.hpp"

#include <algorithm>
#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

namespace {

// Cuts to whole pixels but never below 1, so a tiny ratio still leaves a usable size: 169 at ratio
// 0.5 gives 84.
int canvasLength(int designPixels, double ratio) {
    return std::max(1, static_cast<int>(std::trunc(designPixels * ratio)));
}

}  // namespace

AbstractContainer::AbstractContainer(int designW, int designH)
    : designW_(designW), designH_(designH) {}

AbstractContainer::~AbstractContainer() = default;

void AbstractContainer::build() {
    const double ratio = ScreenParams::ratio(*stage());
    frameW_ = canvasLength(designW_, ratio);
    frameH_ = canvasLength(designH_, ratio);
    back_ = std::make_shared<platform::Bitmap>(sheetData_);
    back_->setSourceRect(platform::Rect{});  // nothing until the first frame
    back_->setVisible(false);
    addChild(back_);
}

void AbstractContainer::setup(const std::string& sheet, Atlas frames) {
    frames_ = std::move(frames);
    sheetData_.reset();
    if (frames_.empty() || !stage())
        return;
    const GraphicsHolder* artwork = GraphicsHolder::nearest(this);
    const auto prepared = artwork ? artwork->graphicsDataByName(sheet) : nullptr;
    if (prepared)
        sheetData_ = prepared->data();
    // Uses the same ratio as build, so the frame rectangles and the frame size they are cut to
    // stay in one scale.
    sheet_ = AtlasSheet(sheetData_, frames_, ScreenParams::ratio(*stage()));
    if (back_)
        back_->setData(sheetData_);
}

void AbstractContainer::update() {
    if (!frames_.empty() && back_) {
        back_->setVisible(true);
        // With delay 7, start 0 and end 9, counters 0 to 7 draw position 0, 8 draws 1 and 16 draws
        // 9, where the counter stops.
        const int step = counter_ < timing_.introDelay ? 0 : counter_ - timing_.introDelay;
        drawAt(timing_.introStart + step);
    }
    if (counter_ < timing_.introDelay + timing_.introEnd)
        ++counter_;
}

void AbstractContainer::reset() {
    counter_ = 0;
    loop_.cancel();
    if (back_)
        back_->setVisible(false);
}

void AbstractContainer::runEmmiter() {
    if (frames_.empty() || timing_.loopStart == 0 || !back_)
        return;
    counter_ = timing_.loopStart;
    back_->setVisible(true);
    loop_ = stage()->runtime().clock.onFrame([this] { loopStep(); });
}

void AbstractContainer::loopStep() {
    // The wrap comes before drawing, so loopEnd itself is shown: for 10 to 20, counter 21 becomes
    // 10.
    if (counter_ > timing_.loopEnd)
        counter_ = timing_.loopStart;
    drawAt(counter_);
    ++counter_;
}

void AbstractContainer::stopEmmiter() {
    loop_.cancel();
    if (!frames_.empty())
        drawAt(timing_.introEnd);
}

// A position outside the list leaves the last picture standing, so timing numbers may exceed a
// short frame list.
void AbstractContainer::drawAt(int position) {
    if (position >= 0 && position < static_cast<int>(frames_.size()))
        doBlitting(frames_[static_cast<std::size_t>(position)].name);
}

void AbstractContainer::doBlitting(const std::string& name) {
    if (!back_)
        return;
    if (const auto rect = sheet_.rectOf(name))
        back_->setSourceRect(platform::Rect{rect->x, rect->y, std::min<double>(rect->w, frameW_),
                                            std::min<double>(rect->h, frameH_)});
}

double AbstractContainer::position() const {
    return axis() == platform::Prop::X ? x() : y();
}

void AbstractContainer::putHidden() {
    // A tween left running would overwrite the position set here on its next step.
    move_.cancel();
    if (axis() == platform::Prop::X)
        setX(hidden_);
    else
        setY(hidden_);
}

void AbstractContainer::moveIn(double durationMs, double delayMs) {
    // movingIn_ stays true after arrival, so the handle is checked too. Returning here keeps a
    // repeated call from restarting the delay.
    if (movingIn_ && move_.active())
        return;
    move_.cancel();
    if (position() == shown_ || !stage())
        return;
    movingIn_ = true;
    platform::TweenSpec spec;
    spec.durationMs = durationMs;
    spec.delayMs = delayMs;
    spec.onUpdate = [this] { update(); };
    move_ = stage()->runtime().tweens.to(
        std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), {{axis(), shown_}},
        std::move(spec));
}

void AbstractContainer::moveOut(double durationMs) {
    // Cancelled before the position check, since a move in still waiting out its delay is at the
    // hidden position and would otherwise start later.
    move_.cancel();
    movingIn_ = false;
    if (position() == hidden_ || !stage())
        return;
    platform::TweenSpec spec;
    spec.durationMs = durationMs;
    // Resetting only on arrival keeps the picture visible, and a running loop playing, while it
    // slides out.
    spec.onComplete = [this] { reset(); };
    move_ = stage()->runtime().tweens.to(
        std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), {{axis(), hidden_}},
        std::move(spec));
}

}  // namespace tantrum
