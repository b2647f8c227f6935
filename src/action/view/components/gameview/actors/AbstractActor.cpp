#include "action/view/components/gameview/actors/AbstractActor.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/actors/PrisonerFrames.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// Metres per prisoner unit per unit of construction scale.
constexpr double SIZE_PER_SCALE = 1.5;
/// The design point that lands on the centre of the stage.
constexpr double DESIGN_CENTRE_X = 5.04;
constexpr double DESIGN_CENTRE_Y = 6.8;
/// Material of the bodies, each multiplied by the size factor.
constexpr double BODY_FRICTION = 0.4;
constexpr double BODY_RESTITUTION = 0.3;
constexpr double BODY_DENSITY = 1.0;
/// The anchors: radius in units, material as is, and a mask that touches nothing.
constexpr double ANCHOR_RADIUS = 0.2;
constexpr float ANCHOR_FRICTION = 0.4f;
constexpr float ANCHOR_RESTITUTION = 0.3f;
constexpr float ANCHOR_DENSITY = 1.0f;
constexpr uint16 ANCHOR_MASK = 2;
/// How far, in units, a shackled limb slides either way along its own axis.
constexpr double SHACKLE_TRAVEL = 0.2;
/// The torso picture sits this many pixels below its body's centre (not scaled).
constexpr double TORSO_PICTURE_DROP = 3.0;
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

float radians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

float asFloat(double v) {
    return static_cast<float>(v);
}

}  // namespace

AbstractActor::AbstractActor(PrisonerScreen& screen, std::shared_ptr<b2World> world, double scale,
                             std::string_view sheetName)
    : screen_(screen),
      world_(std::move(world)),
      scale_(scale),
      sizeFactor_(SIZE_PER_SCALE * scale),
      sheetName_(sheetName) {
    platform::Stage* stage = screen_.actorLayer().stage();
    if (!stage)
        throw std::logic_error("The prisoner's layer is not on the stage.");
    if (!world_ || world_.get() != screen_.engine().world())
        throw std::logic_error("The prisoner must live in its screen engine's world.");
    platform::Runtime& runtime = stage->runtime();
    loadSheet();
    stageCentre_ = b2Vec2(asFloat(stage->stageWidth() / 2.0 / Engine::PIXELS_PER_METRE),
                          asFloat(stage->stageHeight() / 2.0 / Engine::PIXELS_PER_METRE));
    random_ = &runtime.random;
    constructTimer(runtime.clock);
    try {
        constructBodies();
        constructSprites();
    } catch (...) {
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

void AbstractActor::constructTimer(platform::Clock& clock) {
    shakeTimer_ =
        std::make_unique<platform::Timer>(clock, SHAKE_INTERVAL_MS, true, [this] { doShake(); });
    flickerTimer_ = std::make_unique<platform::Timer>(clock, FLICKER_INTERVAL_MS, true,
                                                      [this] { flickerTick(); });
}

b2Vec2 AbstractActor::worldPoint(double x, double y) const {
    return stageCentre_ + b2Vec2(asFloat((x - DESIGN_CENTRE_X) * sizeFactor_),
                                 asFloat((y - DESIGN_CENTRE_Y) * sizeFactor_));
}

b2Body* AbstractActor::makeBody(const BodyBlueprint& blueprint) const {
    const CreateElement& factory = screen_.engine().createElement();
    const b2Vec2 at = worldPoint(blueprint.x, blueprint.y);
    const float k = asFloat(sizeFactor_);
    const float friction = asFloat(BODY_FRICTION) * k;
    const float restitution = asFloat(BODY_RESTITUTION) * k;
    const float density = asFloat(BODY_DENSITY) * k;
    if (blueprint.circle)
        return factory.createDynamicCircle(at.x, at.y, asFloat(blueprint.halfWidth) * k, friction,
                                           restitution, density);
    return factory.createDynamicBox(
        at.x, at.y, radians(blueprint.shapeAngle), asFloat(blueprint.halfWidth) * k,
        asFloat(blueprint.halfHeight) * k, friction, restitution, density);
}

void AbstractActor::constructBodies() {
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        parts_[i].body = makeBody(BODY_BLUEPRINTS[i]);
    constructHinges();
    constructAnchors();
    constructShackles();
}

void AbstractActor::constructHinges() {
    const CreateJoint& joints = screen_.engine().createJoint();
    const float k = asFloat(sizeFactor_);
    for (const HingeBlueprint& hinge : HINGE_BLUEPRINTS) {
        const b2Vec2 anchor = bodyOf(hinge.anchorBody)->GetPosition() +
                              k * b2Vec2(asFloat(hinge.dx), asFloat(hinge.dy));
        joints.createRevoluteJoint(false, radians(hinge.lower), radians(hinge.upper), hinge.limited,
                                   false, bodyOf(hinge.bodyA), bodyOf(hinge.bodyB), anchor);
    }
}

void AbstractActor::constructAnchors() {
    const CreateElement& factory = screen_.engine().createElement();
    const float radius = asFloat(ANCHOR_RADIUS * sizeFactor_);
    for (std::size_t i = 0; i < ACTOR_ANCHOR_COUNT; ++i) {
        const b2Vec2 at = worldPoint(ANCHOR_BLUEPRINTS[i].x, ANCHOR_BLUEPRINTS[i].y);
        anchors_[i] = factory.createStaticCircleFiltered(
            at.x, at.y, radius, ANCHOR_FRICTION, ANCHOR_RESTITUTION, ANCHOR_DENSITY, ANCHOR_MASK);
    }
}

void AbstractActor::constructShackles() {
    const CreateJoint& joints = screen_.engine().createJoint();
    const float travel = asFloat(SHACKLE_TRAVEL * sizeFactor_);
    for (const ShackleBlueprint& shackle : SHACKLE_BLUEPRINTS) {
        b2Body* anchor = anchorOf(shackle.anchor);
        joints.createLineJoint(false, -travel, travel, true, false, bodyOf(shackle.limb), anchor,
                               anchor->GetPosition(), b2Vec2(0.0f, 1.0f));
    }
}

void AbstractActor::constructSprites() {
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        makeSprite(static_cast<ActorPart>(i));
    platform::DisplayObjectContainer& layer = screen_.actorLayer();
    const std::size_t first = screen_.actorInsertIndex();
    for (std::size_t i = 0; i < SPRITE_STACKING.size(); ++i)
        layer.addChildAt(spriteOf(SPRITE_STACKING[i]), first + i);
    spritesConstructed_ = true;
    update();
}

void AbstractActor::makeSprite(ActorPart part) {
    Part& p = parts_[index(part)];
    p.canvas = sheet_.cut(
        prisonerFrameName(outfitMode_, damageMode_, BODY_BLUEPRINTS[index(part)].suffix));
    auto bitmap = std::make_shared<platform::Bitmap>(p.canvas, true, false);
    if (p.canvas) {
        const double drop = part == ActorPart::ACTOR_BODY ? TORSO_PICTURE_DROP : 0.0;
        bitmap->setPosition(-p.canvas->width() / 2.0, -p.canvas->height() / 2.0 + drop);
    }
    p.sprite = std::make_shared<platform::Sprite>();
    p.sprite->addChild(bitmap);
}

double AbstractActor::spriteRotationOf(ActorPart part) {
    return BODY_BLUEPRINTS[index(part)].spriteRotation;
}

void AbstractActor::update() {
    if (!spritesConstructed_)
        return;
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const Part& p = parts_[i];
        if (!p.body || !p.sprite)
            continue;
        const b2Vec2 at = p.body->GetPosition();
        p.sprite->setPosition(at.x * Engine::PIXELS_PER_METRE, at.y * Engine::PIXELS_PER_METRE);
        p.sprite->setRotation(p.body->GetAngle() * 180.0 / std::numbers::pi +
                              BODY_BLUEPRINTS[i].spriteRotation);
    }
}

std::shared_ptr<platform::BitmapData> AbstractActor::spriteSheetDataByName(std::string_view name) {
    return sheet_.cut(name);
}

// ---- looks ----

bool AbstractActor::canDraw() const {
    return spritesConstructed_ && !killedNow_ && !destroyed_;
}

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

void AbstractActor::drawFrame(ActorPart part, const std::string& name) {
    const auto& canvas = canvasOf(part);
    if (!canvas)
        return;
    canvas->fillRect({0, 0, double(canvas->width()), double(canvas->height())}, 0);
    sheet_.drawInto(name, *canvas);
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
        drawFrame(static_cast<ActorPart>(i), skeletonFrameName(BODY_BLUEPRINTS[i].suffix));
}

void AbstractActor::flickerTick() {
    if (!canDraw())
        return;
    if (random_->between(0, FLICKER_SKELETON_CHANCES - 1) == 0)
        drawSkeleton();
    else
        reloadBitmaps();
}

void AbstractActor::outfit(int n) {
    outfitMode_ = PRISONER_OUTFITS[n == 0 ? 0 : 1];
    reloadBitmaps();
}

void AbstractActor::damage(int n) {
    if (n < 0 || n >= static_cast<int>(PRISONER_DAMAGES.size()))
        throw std::invalid_argument("A prisoner's damage level is 0, 1 or 2, not " +
                                    std::to_string(n) + ".");
    damageMode_ = PRISONER_DAMAGES[static_cast<std::size_t>(n)];
    reloadBitmaps();
}

void AbstractActor::happy(bool flag) {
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
    deadNow_ = flag;
    thunder();  // its full redraw shows the unconscious or the resting face
}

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
    const double m = scale_ * scale_ * scale_;
    const double x = randomSigned(SHAKE_LEAST * m, SHAKE_MOST * m);
    const double y = randomSigned(SHAKE_LEAST * m, SHAKE_MOST * m);
    torso->ApplyLinearImpulse(b2Vec2(asFloat(x), asFloat(y)), torso->GetWorldCenter(), true);
}

// ---- killing and destroying ----

void AbstractActor::stopTimers() {
    if (shakeTimer_)
        shakeTimer_->stop();
    if (flickerTimer_)
        flickerTimer_->stop();
}

void AbstractActor::releasePicture(Part& part) {
    if (part.canvas)
        part.canvas->release();
    if (part.sprite)
        part.sprite->removeFromParent();
    part.canvas = nullptr;
    part.sprite = nullptr;
}

void AbstractActor::destroyAnchor(ActorAnchor anchor) {
    b2Body*& body = anchors_[static_cast<std::size_t>(anchor)];
    if (body)
        world_->DestroyBody(body);
    body = nullptr;
}

void AbstractActor::killPart(const KillBlueprint& kill) {
    Part& p = parts_[index(kill.part)];
    releasePicture(p);
    if (p.body)
        world_->DestroyBody(p.body);
    p.body = nullptr;
    if (kill.anchor)
        destroyAnchor(*kill.anchor);
}

std::vector<int> AbstractActor::doKill() {
    if (killedNow_ || destroyed_)
        return {};
    stopTimers();
    killedNow_ = true;
    const int count = random_->between(1, KILL_MOST_PARTS);
    std::vector<int> numbers;
    while (static_cast<int>(numbers.size()) < count) {
        const int number = random_->between(1, static_cast<int>(KILL_BLUEPRINTS.size()) - 1);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    numbers.push_back(HEAD_PART_NUMBER);
    destroyAnchor(ActorAnchor::SOLID_BL);
    destroyAnchor(ActorAnchor::SOLID_BR);
    for (int number : numbers)
        killPart(KILL_BLUEPRINTS[static_cast<std::size_t>(number)]);
    screen_.showBlood(numbers);
    return numbers;
}

void AbstractActor::destroy() {
    if (destroyed_)
        return;
    stopTimers();
    for (Part& p : parts_)
        releasePicture(p);
    for (Part& p : parts_) {
        if (p.body)
            world_->DestroyBody(p.body);
        p.body = nullptr;
    }
    for (std::size_t i = 0; i < ACTOR_ANCHOR_COUNT; ++i)
        destroyAnchor(static_cast<ActorAnchor>(i));
    destroyed_ = true;
}

}  // namespace tantrum
