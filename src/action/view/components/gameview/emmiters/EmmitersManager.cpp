/*
 * Runs the particles of the current tool on one display layer. show() stores the tool's name,
 * runEmmiters() makes the first particle for it, and stopEmmiters() or reset() brings everything
 * to an end. Smoke and lightning keep themselves going, because each new particle also schedules
 * its successor through a clock handle; the flame is a single particle, and the sock follows the
 * pointer events. The manager keeps only weak pointers to the newest particle of each kind, while
 * the flags sockAllowed_ and swinging_ tie the pointer listeners to the sock's movement.
 */
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/vo/EmitterGrids.hpp"
#include "action/view/components/gameview/emmiters/EmmiterFire.hpp"
#include "action/view/components/gameview/emmiters/EmmiterSmoke.hpp"
#include "action/view/components/gameview/emmiters/EmmiterSock.hpp"
#include "action/view/components/gameview/emmiters/EmmiterThunder.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

namespace {

/// The design lift of the flame above the stage's middle, counted twice.
constexpr double LIFT = 44;
/// The sock hangs from the middle of its picture's width, a quarter of its height down.
constexpr double SOCK_HANG_DOWN = 0.25;

/// The newest particle of a kind while it is still in `layer`.
template <class Particle>
std::shared_ptr<Particle> stillIn(const std::weak_ptr<Particle>& newest,
                                  const platform::DisplayObject* layer) {
    // A weak pointer can still lock after the particle has left the layer, as long as something
    // else holds it. Comparing the parent as well makes such a particle count as gone.
    auto particle = newest.lock();
    return particle && particle->parent() == layer ? particle : nullptr;
}

}  // namespace

EmmitersManager::EmmitersManager()
    : fireAtlas_(fireAtlas()), smokeAtlas_(smokeAtlas()), thunderAtlas_(thunderAtlas()) {}

EmmitersManager::~EmmitersManager() = default;

void EmmitersManager::build() {
    scale = ScreenParams::ratio(*stage());
    const auto sheet = [this](const char* identity) {
        const auto prepared = graphicsDataByName(identity);
        return prepared ? prepared->data() : nullptr;
    };
    sheetFire = sheet(SHEET_FIRE);
    sheetSmoke = sheet(SHEET_SMOKE);
    sheetThunder = sheet(SHEET_THUNDER);
    itemSockBitmap = copyByName(SOCK_ITEM);
    // Puts the hanging point on the holder's origin, the point the holder turns around: a picture
    // 101 wide and 80 high goes to (-50, -20).
    if (itemSockBitmap)
        itemSockBitmap->setPosition(-std::trunc(itemSockBitmap->width() / 2),
                                    -std::trunc(itemSockBitmap->height() * SOCK_HANG_DOWN));

    addListener(platform::ev::POINTER_DOWN, [this](platform::Event& e) {
        if (sockCurrent() && sockAllowed_)
            makeSock(e.stagePoint);
    }).release();
    // Letting go only clears the flag. The holder asks for it at the end of its current movement
    // and fades out then.
    addListener(platform::ev::POINTER_UP, [this](platform::Event&) {
        if (sockCurrent())
            swinging_ = false;
    }).release();
    addListener(platform::ev::POINTER_MOVE, [this](platform::Event& e) {
        auto holder = sock();
        if (holder && sockAllowed_ && swinging_) {
            const platform::Point p = globalToLocal(e.stagePoint);
            holder->setPosition(p.x, p.y);
        }
    }).release();
}

EmmiterSource EmmitersManager::source(const std::shared_ptr<platform::BitmapData>& sheet,
                                      const Atlas& atlas) const {
    // The atlas goes in by address, so pass one of the manager's own members and not a temporary.
    return {sheet, &atlas, scale, stage()->runtime().clock.ref()};
}

int EmmitersManager::randomWhole(int a, int b) const {
    return stage()->runtime().random.between(a, b);
}

// Only the name changes here: a puff or bolt series already running does not look at it and goes
// on until stopEmmiters().
void EmmitersManager::show(int index) {
    const Tool* tool = tools::at(index);
    currentFx_ = tool ? tool->name : FX_NONE;
}

void EmmitersManager::runEmmiters() {
    if (!stage())
        return;
    if (currentFx_ == tools::FIRE) {
        startFlame();
    } else if (currentFx_ == tools::TOXIC) {
        nextPuff();
    } else if (currentFx_ == tools::THUNDER) {
        nextBolt();
    } else if (currentFx_ == tools::SOCKS) {
        // The press listener makes nothing while this flag is false, so the first sock is made
        // here, at the pointer's present position. Later presses make their own.
        sockAllowed_ = true;
        makeSock(stage()->runtime().pointer.position());
    }
}

void EmmitersManager::startFlame() {
    auto flame = std::make_shared<EmmiterFire>(source(sheetFire, fireAtlas_));
    addChild(flame);
    const platform::Stage& s = *stage();
    // The lift is converted to the stage's height and then doubled: if 44 design pixels convert to
    // 22, the flame's centre lies 44 pixels above the middle.
    const double lift = 2 * ScreenParams::convertPixHeight(s, LIFT);
    flame->setPosition(std::trunc(ScreenParams::stageW(s) / 2 - flame->width() / 2),
                       std::trunc(ScreenParams::stageH(s) / 2 - flame->height() / 2 - lift));
    flame_ = flame;
}

template <class Particle>
void EmmitersManager::flipAtRandom(Particle& particle) {
    switch (randomWhole(1, 4)) {
        case 1:
            particle.flip(true, false);
            break;
        case 2:
            particle.flip(true, true);
            break;
        case 3:
            particle.flip(false, false);
            break;
        default:
            particle.flip(false, true);
            break;
    }
}

void EmmitersManager::nextPuff() {
    // The next puff is booked with a freshly drawn delay, and the handle lets stopEmmiters() break
    // the chain. Earlier puffs are not removed here, so several can overlap while puff_ follows
    // just the newest.
    puffTimer_ = stage()->runtime().clock.after(randomWhole(PUFF_MIN_MS, PUFF_MAX_MS),
                                                [this] { nextPuff(); });
    auto puff = std::make_shared<EmmiterSmoke>(source(sheetSmoke, smokeAtlas_));
    addChild(puff);
    flipAtRandom(*puff);
    puff_ = puff;
    SoundEvent sound(SoundEvent::PLAY_SOUND, std::string(SoundEvent::EFFECTS_SMOKE_SOUND));
    if (parent())
        parent()->dispatch(sound);
    else
        dispatch(sound);
}

void EmmitersManager::nextBolt() {
    if (auto old = bolt())
        old->destroyNow();
    // A bolt is replaced after 100 to 200 ms, so at 33 ms a step it gets through only about 3 to 6
    // of its 49 positions.
    boltTimer_ = stage()->runtime().clock.after(randomWhole(BOLT_MIN_MS, BOLT_MAX_MS),
                                                [this] { nextBolt(); });
    auto bolt = std::make_shared<EmmiterThunder>(source(sheetThunder, thunderAtlas_));
    addChild(bolt);
    flipAtRandom(*bolt);
    bolt_ = bolt;
}

void EmmitersManager::makeSock(platform::Point stagePoint) {
    auto holder = std::make_shared<EmmiterSock>([this] { return swinging_; });
    // All holders share this one picture, so adding it to the new holder takes it away from an
    // older one that is still fading out.
    if (itemSockBitmap)
        holder->addChild(itemSockBitmap);
    addChild(holder);
    // A pointer release may have cleared the flag. Left false, it would send the new holder into
    // its fade out at the end of its first movement.
    swinging_ = true;
    const platform::Point p = globalToLocal(stagePoint);
    holder->setPosition(p.x, p.y);
    sock_ = holder;
    holder->start();
}

void EmmitersManager::stopEmmiters(bool now) {
    if (auto flame = this->flame())
        now ? flame->destroyNow() : flame->destroy();
    puffTimer_.cancel();
    if (auto puff = this->puff())
        now ? puff->destroyNow() : puff->destroy();
    boltTimer_.cancel();
    if (auto bolt = this->bolt())
        bolt->destroyNow();
    sockAllowed_ = false;
    // For a gentle end this is enough, since the holder reads the flag when its movement ends; an
    // immediate end needs the explicit call below.
    swinging_ = false;
    if (auto holder = sock(); holder && now)
        holder->destroyNow();
}

void EmmitersManager::reset() {
    stopEmmiters(false);
    currentFx_ = FX_NONE;
}

std::shared_ptr<EmmiterFire> EmmitersManager::flame() const {
    return stillIn(flame_, this);
}

std::shared_ptr<EmmiterSmoke> EmmitersManager::puff() const {
    return stillIn(puff_, this);
}

std::shared_ptr<EmmiterThunder> EmmitersManager::bolt() const {
    return stillIn(bolt_, this);
}

std::shared_ptr<EmmiterSock> EmmitersManager::sock() const {
    return stillIn(sock_, this);
}

}  // namespace tantrum
