/*
 * Runs one slide of the carousel: it loads the artwork, owns a physics world with a doll in it,
 * and turns frames, pointer events and tilt readings into gravity, dragging, kicks and talk
 * requests. build() prepares the scene and ends in start(), which subscribes to the inputs;
 * pause() ends those subscriptions when the table leaves the stage, and start() renews them. The
 * pointer listeners just record pressed_, and frameStep() acts on it, so a grab waits for the next
 * frame. The preview tables at the end supply the artwork and talk names that the build reads.
 */
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"

#include <algorithm>
#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/vo/PreviewFrames.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/characterview/tablebox/AbstractActor.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

AbstractTable::AbstractTable() {
    // Registered outside inputs_, which pause() clears, so a later removal still pauses the table.
    addListener(platform::ev::REMOVED_FROM_STAGE, [this](platform::Event&) { pause(); }).release();
}

AbstractTable::~AbstractTable() = default;

// The order matters: reconfigBitmaps() fills in the names that the pictures and the doll look up,
// and the doll needs both scale_ and the engine.
void AbstractTable::build() {
    runtime_ = &stage()->runtime();
    ratio_ = ScreenParams::ratio(*stage());
    scale_ = DOLL_SCALE_PER_RATIO * ratio_;
    reconfigBitmaps();
    buildPictures();
    buildWorld();
    buildDoll();
    start();
}

void AbstractTable::buildPictures() {
    const GraphicsHolder* holder = GraphicsHolder::nearest(this);
    if (!holder)
        return;
    tablePicture_ = holder->copyByName(tableBack_);
    const double tableH = tablePicture_ ? tablePicture_->height() : 0;
    if (tablePicture_) {
        addChild(tablePicture_);
        tablePicture_->setPosition(std::trunc(-tablePicture_->width() / 2),
                                   std::trunc(-tableH / 2));
    }
    namePlate_ = holder->graphicsDataByName(tableTitle_);
    if (namePlate_) {
        addChild(namePlate_);
        // With a table picture 600 high on a stage 1000 high, the plate's top is at -300 + 99 =
        // -201. Without a picture, tableH is 0 and the plate starts at 99.
        namePlate_->setPosition(
            std::trunc(-namePlate_->width() / 2),
            std::trunc(-tableH / 2 + NAME_PLATE_DROP_SHARE * stage()->stageHeight()));
    }
}

void AbstractTable::buildWorld() {
    engine_ = std::make_shared<Engine>();
    addChild(engine_);
    // h_ is still 0 on the first build, so the doll is created in a world that pulls straight
    // down.
    applyGravity();
}

void AbstractTable::buildDoll() {
    // The sheets are prepared at the screen ratio, and their atlases were read at the start.
    if (const GraphicsHolder* holder = GraphicsHolder::nearest(this))
        sheet_ = holder->sheetByName(actorSpriteSheet_, ratio_);
    preview::AbstractActor::Pictures pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = spriteSheetDataByName(preview::AbstractActor::PICTURE_FRAMES[i]);
    actor_ = std::make_unique<preview::AbstractActor>(*this, *engine_, pictures, scale_);
}

std::shared_ptr<platform::BitmapData> AbstractTable::spriteSheetDataByName(std::string_view name) {
    return sheet_.cut(name);
}

b2MouseJoint* AbstractTable::dragJoint() const {
    return engine_ ? engine_->drag().joint() : nullptr;
}

void AbstractTable::start() {
    // An active frame handle means the inputs are already subscribed; going on would add each
    // listener twice.
    if (running() || !built())
        return;
    frames_ = runtime_->clock.onFrame([this] { frameStep(); });
    inputs_.push_back(
        addListener(platform::ev::POINTER_DOWN, [this](platform::Event&) { pressed_ = true; }));
    inputs_.push_back(
        addListener(platform::ev::POINTER_UP, [this](platform::Event&) { pressed_ = false; }));
    // The table's own listener misses a release that happens outside it, so the stage is listened
    // to as well.
    inputs_.push_back(runtime_->stage.addListener(platform::ev::POINTER_UP,
                                                  [this](platform::Event&) { pressed_ = false; }));
    inputs_.push_back(addListener(platform::ev::CLICK, [this](platform::Event&) {
        if (actor_)
            actor_->wake();
    }));
    tilt_ = std::make_unique<Accel>(runtime_->accelerometer, scale_,
                                    [this](double x, double y) { onTilt(x, y); });
}

// The world, the doll and pressed_ stay as they are; if a drag was still held, dragStep() settles
// it after the restart.
void AbstractTable::pause() {
    frames_.cancel();
    inputs_.clear();
    tilt_.reset();
    stopTalk();
}

// Only the value given to the world is clamped; h_ keeps the full reading. An h_ of 14 gives a
// sideways gravity of -10, as the sign is turned round.
void AbstractTable::applyGravity() {
    const double sideways = std::clamp(h_, -SIDEWAYS_LIMIT, SIDEWAYS_LIMIT);
    if (b2World* world = engine_->world())
        world->SetGravity(b2Vec2(static_cast<float>(-sideways), static_cast<float>(GRAVITY_DOWN)));
}

// Gravity is set before the engine update so that it counts in this frame, and the doll is updated
// afterwards from the new positions. The drag target set last is used by the next update.
void AbstractTable::frameStep() {
    applyGravity();
    engine_->update();
    if (actor_)
        actor_->update();
    if (mouseJointActive_)
        dragStep();
}

AbstractTable::PointerPlace AbstractTable::pointerPlace() const {
    const platform::Point local = globalToLocal(runtime_->pointer.position());
    return {b2Vec2(static_cast<float>(local.x / Engine::PIXELS_PER_METRE),
                   static_cast<float>(local.y / Engine::PIXELS_PER_METRE)),
            std::hypot(local.x, local.y)};
}

void AbstractTable::dragStep() {
    const auto [point, distance] = pointerPlace();
    // A release over the carousel's arrows never reaches the stage: the pointer's own
    // state tells that the press is over.
    if (pressed_ && (!runtime_->pointer.pressed() ||
                     distance > DRAG_REACH_SHARE * runtime_->stage.stageWidth()))
        pressed_ = false;
    DragJoint& drag = engine_->drag();
    // This is tested each frame while the press lasts, so a press beside the doll that moves onto
    // it also grabs it. Once the press has been cleared above, a new pointer-down is needed.
    if (pressed_ && !drag.held()) {
        if (b2Body* body = engine_->dynamicBodyAt(point))
            grab(body, point);
    }
    if (!pressed_ && drag.held())
        drop();
    drag.moveTo(point);
}

void AbstractTable::grab(b2Body* body, const b2Vec2& point) {
    // A refused grab must not start the talk or the pressed look, because drop() runs only for a
    // held joint.
    if (!engine_->drag().grab(body, point))
        return;
    startTalk();
    actor_->pressActor(true);
}

void AbstractTable::drop() {
    engine_->drag().release();
    stopTalk();
    actor_->pressActor(false);
}

void AbstractTable::setMouseJointActive(bool on) {
    mouseJointActive_ = on;
    // With the flag off, frameStep() no longer calls dragStep(), so a held doll would never be
    // released unless it is dropped here.
    if (!on && engine_ && engine_->drag().held())
        drop();
}

void AbstractTable::doShake(double x, double y) {
    b2Body* torso = actor_ ? actor_->body() : nullptr;
    if (!torso)
        return;
    actor_->wake();
    // With a doll scale of 2, an x of 0.5 gives a sideways impulse of -0.5 * 300 * 2 = -300.
    const b2Vec2 impulse(static_cast<float>(-x * KICK_IMPULSE * scale_),
                         static_cast<float>(y * KICK_IMPULSE * scale_));
    torso->ApplyLinearImpulse(impulse, torso->GetWorldCenter(), true);
}

bool AbstractTable::talking() const {
    return talk_.active();
}

void AbstractTable::startTalk() {
    talk_ = runtime_->clock.after(FIRST_TALK_MS, [this] { talk(); });
}

void AbstractTable::stopTalk() {
    talk_.cancel();
}

// Each call books the next one, so the talk goes on until stopTalk() cancels the pending handle.
// An empty name sends nothing but keeps the timer going. A random value of 0.5 gives a pause of
// 250 + 350 = 600 ms.
void AbstractTable::talk() {
    if (!screamTablePress_.empty()) {
        SoundEvent talk(SoundEvent::PLAY_SCREAM, screamTablePress_);
        dispatch(talk);
    }
    const double pause = TALK_LEAST_MS + std::floor(runtime_->random.random() * TALK_SPREAD_MS);
    talk_ = runtime_->clock.after(pause, [this] { talk(); });
}

void AbstractTable::onTilt(double x, double y) {
    h_ = tilt_->accX();
    const double jolt = JOLT_G * scale_;
    const double now = runtime_->clock.now();
    // With a doll scale of 2 the threshold is 2.8 on either axis. A kick at 1000 ms blocks further
    // ones until 1500 ms, so one jolt spread over several readings counts once.
    if ((std::abs(x) >= jolt || std::abs(y) >= jolt) && now >= joltLockedUntil_) {
        joltLockedUntil_ = now + JOLT_LOCK_MS;
        doShake(x, y);
    }
}

// INDEX picks the same position in the title, sheet and talk lists, so these must stay in the same
// prisoner order; the table back is shared.
template <int INDEX>
void PreviewTable<INDEX>::reconfigBitmaps() {
    tableBack_ = PREVIEW_TABLE_BACK;
    tableTitle_ = PREVIEW_TITLES[INDEX];
    actorSpriteSheet_ = PREVIEW_SHEETS[INDEX];
    screamTablePress_ = PREVIEW_TALKS[INDEX];
}

// The member template is defined in this source file, so each index used elsewhere has to be
// instantiated here.
template class PreviewTable<0>;
template class PreviewTable<1>;
template class PreviewTable<2>;
template class PreviewTable<3>;
template class PreviewTable<4>;

}  // namespace tantrum
