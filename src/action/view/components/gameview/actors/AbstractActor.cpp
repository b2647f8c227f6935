/*
 * Gives a prisoner its pictures and its movement: part images are cut from a prepared sheet, hung
 * on a physics rag doll and swapped as play changes its state. Outfit, damage and face flags are
 * stored first, and frameName then turns them into frame names, so redraws work from the current
 * flags. Two timers act beside the frame update, one pushing the torso, the other flickering the
 * skeleton. Killing and destroying stop both timers before releasing pictures, and canDraw holds
 * back later redraws.
 */
#include "action/view/components/gameview/actors/AbstractActor.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "action/model/vo/PrisonerFrames.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// Shaking impulses per axis lie between these times the cube of the scale (N s).
constexpr double SHAKE_LEAST = 100.0;
constexpr double SHAKE_MOST = 200.0;
/// Kills tear off one to this many parts besides the head.
constexpr int KILL_MOST_PARTS = 4;
constexpr int HEAD_PART_NUMBER = 0;
/// The flicker shows the skeleton on one tick in this many.
constexpr int FLICKER_SKELETON_CHANCES = 3;

/// The four faces of PRISONER_FACE_SUFFIXES by name.
constexpr std::string_view HEAD_CALM = PRISONER_FACE_SUFFIXES[0];
constexpr std::string_view HEAD_WORRIED = PRISONER_FACE_SUFFIXES[1];
constexpr std::string_view HEAD_PRESSED = PRISONER_FACE_SUFFIXES[2];
constexpr std::string_view HEAD_PRESSED_WORRIED = PRISONER_FACE_SUFFIXES[3];

float asFloat(double v) {
    return static_cast<float>(v);
}

}  // namespace

AbstractActor::AbstractActor(PrisonerScreen& screen, double scale, std::string_view sheetName)
    : screen_(screen),
      scale_(scale),
      sizeFactor_(DUNGEON_UNIT_PER_SCALE * scale),
      sheetName_(sheetName) {
    platform::Stage* stage = screen_.actorLayer().stage();
    // The runtime, its clock and random source, and the stage size all come from the layer's
    // stage, so the layer must be on it before an actor is built.
    if (!stage)
        throw std::logic_error("The prisoner's layer is not on the stage.");
    platform::Runtime& runtime = stage->runtime();
    loadSheet();
    random_ = &runtime.random;
    constructTimer(runtime.clock);
    try {
        constructDoll(b2Vec2(asFloat(stage->stageWidth() / 2.0 / Engine::PIXELS_PER_METRE),
                             asFloat(stage->stageHeight() / 2.0 / Engine::PIXELS_PER_METRE)));
    } catch (...) {
        // A constructor that throws never reaches its destructor, so the timers and looks made so
        // far are cleaned up here.
        destroy();
        throw;
    }
}

AbstractActor::~AbstractActor() {
    destroy();
}

void AbstractActor::loadSheet() {
    const auto sheet = screen_.graphicsDataByName(sheetName_);
    if (!sheet || !sheet->data())
        throw std::logic_error("The prepared bitmap " + sheetName_ + " is missing.");
    auto coords = screen_.atlasByName(sheetName_);
    if (!coords)
        throw std::logic_error("The prepared bitmap " + sheetName_ + " has no atlas.");
    sheet_ = AtlasSheet(sheet->data(), std::move(coords), spriteScale());
}

// Both timers are only created here; shakeStart and thunder start them. Their callbacks hold this,
// so they must be stopped before the actor goes.
void AbstractActor::constructTimer(platform::Clock& clock) {
    shakeTimer_ =
        std::make_unique<platform::Timer>(clock, SHAKE_INTERVAL_MS, true, [this] { doShake(); });
    flickerTimer_ = std::make_unique<platform::Timer>(clock, FLICKER_INTERVAL_MS, true,
                                                      [this] { flickerTick(); });
}

// One index serves looks_, pictures, BODY_BLUEPRINTS and ActorPart alike, so their orders must
// agree. The looks are cut first because the doll is built from the pictures they show.
void AbstractActor::constructDoll(const b2Vec2& stageCentre) {
    RagDollPictures pictures;
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const std::string name =
            prisonerFrameName(outfitMode_, damageMode_, BODY_BLUEPRINTS[i].suffix);
        looks_[i] = PartLooks(sheet_.cut(name), name);
        pictures[i] = {looks_[i].shown()};
    }
    doll_ =
        std::make_unique<RagDoll>(screen_.engine(), RagDollBlueprint::dungeon(stageCentre, scale_),
                                  pictures, screen_.actorLayer(), screen_.actorInsertIndex());
}

const std::shared_ptr<platform::Sprite>& AbstractActor::spriteOf(ActorPart part) const {
    // An empty pointer that outlives the call, so a reference can be returned even before the doll
    // exists.
    static const std::shared_ptr<platform::Sprite> none;
    return doll_ ? doll_->sprite(part) : none;
}

double AbstractActor::spriteRotationOf(ActorPart part) {
    return BODY_BLUEPRINTS[index(part)].spriteRotation;
}

void AbstractActor::update() {
    if (doll_)
        doll_->update();
}

void AbstractActor::wake() {
    if (doll_)
        doll_->wake();
}

std::shared_ptr<platform::BitmapData> AbstractActor::spriteSheetDataByName(std::string_view name) {
    return sheet_.cut(name);
}

// ---- looks ----

bool AbstractActor::canDraw() const {
    // The doll pointer stays set after a kill or destroy, so both flags are needed to keep redraws
    // off released looks.
    return doll_ && !killedNow_ && !destroyed_;
}

// Unconscious outranks pressed, and pressed outranks the mood. A pressed prisoner with happyNow_
// false gets HEAD_PRESSED_WORRIED; if deadNow_ is set too, the unconscious face shows instead.
std::string_view AbstractActor::headSuffix() const {
    if (deadNow_)
        return PRISONER_UNCONSCIOUS_SUFFIX;
    if (pressedNow_)
        return happyNow_ ? HEAD_PRESSED : HEAD_PRESSED_WORRIED;
    return happyNow_ ? HEAD_CALM : HEAD_WORRIED;
}

std::string AbstractActor::frameName(ActorPart part) const {
    const std::string_view suffix =
        part == ActorPart::HEAD_BODY ? headSuffix() : BODY_BLUEPRINTS[index(part)].suffix;
    return prisonerFrameName(outfitMode_, damageMode_, suffix);
}

// Uses doll_ unchecked, so callers test canDraw first. A part with no bitmaps left is skipped, and
// only the front bitmap is changed.
void AbstractActor::drawFrame(ActorPart part, const std::string& name, bool skeleton) {
    const auto& bitmaps = doll_->bitmaps(part);
    if (!bitmaps.empty())
        looks_[index(part)].show(sheet_, name, skeleton, *bitmaps.front());
}

void AbstractActor::drawHead() {
    if (canDraw())
        drawFrame(ActorPart::HEAD_BODY, frameName(ActorPart::HEAD_BODY));
}

void AbstractActor::reloadBitmaps() {
    if (!canDraw())
        return;
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        drawFrame(static_cast<ActorPart>(i), frameName(static_cast<ActorPart>(i)));
}

void AbstractActor::drawSkeleton() {
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        drawFrame(static_cast<ActorPart>(i), skeletonFrameName(BODY_BLUEPRINTS[i].suffix), true);
}

void AbstractActor::flickerTick() {
    if (!canDraw())
        return;
    // Draws 0, 1 or 2, and only 0 shows the skeleton. The other ticks redraw the normal look,
    // which also clears a skeleton left by the tick before.
    if (random_->between(0, FLICKER_SKELETON_CHANCES - 1) == 0)
        drawSkeleton();
    else
        reloadBitmaps();
}

void AbstractActor::outfit(int n) {
    // Zero picks the first outfit and every other number the second, so no value is out of range.
    outfitMode_ = PRISONER_OUTFITS[n == 0 ? 0 : 1];
    reloadBitmaps();
}

void AbstractActor::damage(int n) {
    // Checked before the cast, which would turn a negative level into a huge index. A rejected
    // level leaves the present look untouched.
    if (n < 0 || n >= static_cast<int>(PRISONER_DAMAGES.size()))
        throw std::invalid_argument("A prisoner's damage level is 0, 1 or 2, not " +
                                    std::to_string(n) + ".");
    damageMode_ = PRISONER_DAMAGES[static_cast<std::size_t>(n)];
    reloadBitmaps();
}

void AbstractActor::happy(bool flag) {
    // The mood is kept even when nothing can be drawn.
    happyNow_ = flag;
    reloadBitmaps();
}

void AbstractActor::pressed(bool flag) {
    if (killedNow_ || deadNow_ || destroyed_)
        return;
    pressedNow_ = flag;
    if (flag)
        drawHead();
    else
        thunder();  // its full redraw shows the resting face
}

void AbstractActor::unconscious(bool flag, int /*kind*/) {
    // Must be set before the redraw, since headSuffix reads it.
    deadNow_ = flag;
    thunder();  // its full redraw shows the unconscious or the resting face
}

// Only THUNDER_FX starts the flicker, and repeating it does not restart a running timer. Any other
// name stops the flicker and redraws every part, which removes a skeleton still on show; pressed
// and unconscious rely on that redraw.
void AbstractActor::thunder(std::string_view fx) {
    if (fx == THUNDER_FX) {
        if (canDraw() && !flickerTimer_->running())
            flickerTimer_->start();
        return;
    }
    flickerTimer_->stop();
    reloadBitmaps();
}

// ---- shaking ----

void AbstractActor::shakeStart() {
    if (!killedNow_ && !destroyed_ && !shakeTimer_->running())
        shakeTimer_->start();
}

void AbstractActor::shakeStop() {
    shakeTimer_->stop();
}

double AbstractActor::randomNumber(double a, double b) const {
    // For whole bounds this gives whole numbers with both ends included: with 100 and 200, a draw
    // of 0.5 gives floor(50.5 + 100) = 150, and draws close to 1 give 200.
    return std::floor(random_->random() * (1.0 + b - a) + a);
}

double AbstractActor::randomSigned(double a, double b) const {
    // Two statements, so that the number is drawn before its sign with every compiler.
    const double number = randomNumber(a, b);
    return random_->random() < 0.5 ? -number : number;
}

void AbstractActor::doShake() {
    b2Body* torso = body();
    if (!torso)
        return;
    wake();
    // The cube makes the push grow steeply with size: a scale of 2 gives m = 8 and impulses of 800
    // to 1600 per axis, each with a random sign.
    const double m = scale_ * scale_ * scale_;
    const double x = randomSigned(SHAKE_LEAST * m, SHAKE_MOST * m);
    const double y = randomSigned(SHAKE_LEAST * m, SHAKE_MOST * m);
    // Applied at the centre of mass, the impulse moves the torso without adding spin.
    torso->ApplyLinearImpulse(b2Vec2(asFloat(x), asFloat(y)), torso->GetWorldCenter(), true);
}

// ---- killing and destroying ----

void AbstractActor::stopTimers() {
    if (shakeTimer_)
        shakeTimer_->stop();
    if (flickerTimer_)
        flickerTimer_->stop();
}

void AbstractActor::releaseCanvas(ActorPart part) {
    looks_[index(part)].release();
}

void AbstractActor::killPart(const KillBlueprint& kill) {
    releaseCanvas(kill.part);
    doll_->tearOff(kill.part);
    if (kill.anchor)
        doll_->destroyAnchor(*kill.anchor);
}

std::vector<int> AbstractActor::doKill() {
    // A second kill returns an empty list and shows no blood.
    if (killedNow_ || destroyed_)
        return {};
    stopTimers();
    // Set before any part is released, so canDraw already refuses redraws.
    killedNow_ = true;
    const int count = random_->between(1, KILL_MOST_PARTS);
    std::vector<int> numbers;
    // Repeats are drawn again, so the parts are distinct: a count of 2 with draws 1, 1, 2 ends as
    // 1, 2 and then the head's 0. The loop can only finish if KILL_BLUEPRINTS holds at least
    // KILL_MOST_PARTS entries besides the head.
    while (static_cast<int>(numbers.size()) < count) {
        const int number = random_->between(1, static_cast<int>(KILL_BLUEPRINTS.size()) - 1);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    numbers.push_back(HEAD_PART_NUMBER);
    // These two anchors go with every kill, whichever parts were drawn.
    doll_->destroyAnchor(ActorAnchor::SOLID_BL);
    doll_->destroyAnchor(ActorAnchor::SOLID_BR);
    for (int number : numbers)
        killPart(KILL_BLUEPRINTS[static_cast<std::size_t>(number)]);
    screen_.showBlood(numbers);
    return numbers;
}

void AbstractActor::destroy() {
    // Makes repeated calls harmless, as the destructor calls this even after an earlier destroy.
    if (destroyed_)
        return;
    stopTimers();
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        releaseCanvas(static_cast<ActorPart>(i));
    if (doll_)
        doll_->destroy();
    destroyed_ = true;
}

}  // namespace tantrum
