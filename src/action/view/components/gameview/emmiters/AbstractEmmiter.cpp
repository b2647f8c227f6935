/*
 * Runs one particle's life: a clock timer calls the subclass's step, which moves the counter and
 * draws that atlas position on the canvas. The stepping starts in the constructor, while placing
 * needs the stage, so a particle must be added to its manager before place is called. A gentle end
 * only changes the variant and waits for the removal timer; destroyNow does the real release.
 */
#include "action/view/components/gameview/emmiters/AbstractEmmiter.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// The sheets hold their frames at half of the atlas coordinates.
constexpr double SHEET_SHARE = 0.5;
/// The design lift shared by every particle.
constexpr double LIFT = 44;

// Cuts to whole pixels but never below 1: 250 atlas pixels give 125 at ratio 1, and 93 (from
// 93.75) at ratio 0.75.
int canvasLength(int atlasPixels, double scale) {
    return std::max(1, static_cast<int>(std::trunc(atlasPixels * SHEET_SHARE * scale)));
}

}  // namespace

AbstractEmmiter::AbstractEmmiter(const EmmiterSource& source, double stepMs, const char* variant)
    : sheetData_(source.sheet),
      sheet_(source.sheet, *source.atlas, source.scale * SHEET_SHARE),
      atlas_(source.atlas),
      variant_(variant),
      clock_(source.clock) {
    // The first frame sizes the canvas for the whole animation, so the atlas must not be empty.
    const AtlasFrame& frame = atlas_->front();
    canvas_ = std::make_shared<platform::BitmapData>(canvasLength(frame.w, source.scale),
                                                     canvasLength(frame.h, source.scale));
    picture_ = std::make_shared<platform::Bitmap>(canvas_, true);
    addChild(picture_);
    setScale(ENLARGED);
    step_ = clock_.every(stepMs, [this] { step(); });
}

AbstractEmmiter::~AbstractEmmiter() = default;

double AbstractEmmiter::canvasW() const {
    return picture_->contentBounds().w;
}

double AbstractEmmiter::canvasH() const {
    return picture_->contentBounds().h;
}

void AbstractEmmiter::drawAt(int position) {
    // A position outside the atlas, or a canvas already released, leaves the picture as it was.
    if (position >= 0 && position < static_cast<int>(atlas_->size()) && !canvas_->released())
        sheet_.drawInto((*atlas_)[static_cast<std::size_t>(position)].name, *canvas_);
}

void AbstractEmmiter::destroy() {
    setVariant(VARIANT_END);
    scheduleRemoval();
}

void AbstractEmmiter::scheduleRemoval() {
    removal_ = clock_.after(REMOVAL_MS, [this] { destroyNow(); });
}

void AbstractEmmiter::destroyNow() {
    if (removed_)
        return;
    removed_ = true;
    // Both timer callbacks hold a bare this, so they are cancelled before the removal below can
    // free the object.
    removal_.cancel();
    step_.cancel();
    canvas_->release();
    sheet_ = AtlasSheet();
    sheetData_.reset();
    removeFromParent();  // may be the last owner: nothing may follow
}

void AbstractEmmiter::place(bool mirror, bool upper, double upperLift, double lowerDrop) {
    const platform::Stage& s = *stage();
    const double w = canvasW(), h = canvasH();
    const double stageW = ScreenParams::stageW(s), stageH = ScreenParams::stageH(s);
    const int lift = ScreenParams::convertPixHeight(s, LIFT);
    setScaleX(mirror ? -ENLARGED : ENLARGED);
    setScaleY(ENLARGED);
    // The canvas is shown 4 * h high, so taking off 2 * h centres it before the lifts are applied.
    const double y = upper
                         ? stageH / 2 - 2 * h - ScreenParams::convertPixHeight(s, upperLift) - lift
                         : stageH / 2 - 2 * h + ScreenParams::convertPixHeight(s, lowerDrop) - lift;
    // With a stage 800 wide and w = 125, x is 137.5, cut to 137. Mirrored, x is the right edge:
    // 137.5 + 400 + 125 = 662.5, cut to 662.
    double x = (stageW / 2 - w) / 2;
    if (mirror)
        x += stageW / 2 + w;
    setPosition(std::trunc(x), std::trunc(y));
}

}  // namespace tantrum
