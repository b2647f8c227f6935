/*
 * Keeps one physics world alive for a screen. build() makes the world first, then the ground body,
 * and only then binds the factories, the drag hold and the destruction listener, since each needs
 * what came before. After that update() advances the world once per call, and the destructor
 * undoes the bindings before letting the world go.
 */
#include "action/view/components/gameview/Engine.hpp"

#include <algorithm>

#include "action/ScreenParams.hpp"
#include "action/view/components/gameview/EngineDebugDraw.hpp"
#include "action/view/components/gameview/EngineDestructionListener.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// The step rule 1 / (STEP_BASE - STEP_SLOPE x ratio) reaches a zero divisor at ratio 2.75.
/// The divisor is held at its value at ratio 2 for taller screens, so the step never
/// exceeds 1/6 s.
constexpr double STEP_BASE = 22.0;
constexpr double STEP_SLOPE = 8.0;
constexpr double MIN_STEP_DIVISOR = 6.0;

/// Stops at the first fixture of a body that is not static containing the point.
class DynamicBodyQuery : public b2QueryCallback {
  public:
    explicit DynamicBodyQuery(const b2Vec2& point) : point_(point) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // The box query reports fixtures whose bounding boxes overlap, so the exact point test is
        // still needed. Returning true asks Box2D for the next candidate, and false ends the
        // search.
        if (fixture->GetBody()->GetType() == b2_staticBody || !fixture->TestPoint(point_))
            return true;
        found = fixture->GetBody();
        return false;
    }
    b2Body* found = nullptr;

  private:
    b2Vec2 point_;
};

}  // namespace

Engine::Engine() {}

Engine::~Engine() {
    if (!world_)
        return;
    // The world keeps plain pointers to the drawer and the listener, which die with this engine,
    // so both are taken out while the world still exists.
    world_->SetDebugDraw(nullptr);
    world_->SetDestructionListener(nullptr);
    drag_.bind(nullptr, nullptr);
    world_.reset();  // frees every body and joint, the drag joint's too
}

double Engine::stepForRatio(double ratio) {
    // Ratio 1 gives 1/14 s and ratio 1.5 gives 1/10 s; at ratio 2.5 the divisor would be 2, is
    // held at 6, and the step is 1/6 s.
    return 1.0 / std::max(STEP_BASE - STEP_SLOPE * ratio, MIN_STEP_DIVISOR);
}

void Engine::build() {
    scale_ = ScreenParams::ratio(*stage());
    step_ = stepForRatio(scale_);
    screen_ = std::make_shared<platform::Sprite>();
    addChild(screen_);
    world_ = std::make_shared<b2World>(b2Vec2(0.0f, GRAVITY_Y));
    world_->SetAllowSleeping(true);
    b2BodyDef groundDef;
    ground_ = world_->CreateBody(&groundDef);
    createElement_.setWorld(world_.get());
    createJoint_.setWorld(world_.get(), ground_);
    drag_.bind(world_.get(), &createJoint_);
    destructionListener_ = std::make_unique<EngineDestructionListener>(drag_);
    world_->SetDestructionListener(destructionListener_.get());
    prepareDebugDraw();
}

b2Body* Engine::dynamicBodyAt(const b2Vec2& point) const {
    if (!world_)
        return nullptr;
    DynamicBodyQuery query(point);
    const b2Vec2 reach(DRAG_PICK_HALF_SIDE, DRAG_PICK_HALF_SIDE);
    b2AABB box;
    box.lowerBound = point - reach;
    box.upperBound = point + reach;
    world_->QueryAABB(&query, box);
    return query.found;
}

void Engine::prepareDebugDraw() {
    debugLayer_ = std::make_shared<platform::Sprite>();
    debugShape_ = std::make_shared<platform::Shape>();
    debugLayer_->addChild(debugShape_);
    addChild(debugLayer_);
    debugDrawer_ = std::make_unique<EngineDebugDraw>(*debugShape_, PIXELS_PER_METRE);
    world_->SetDebugDraw(debugDrawer_.get());
}

void Engine::setDebugDraw(bool on) {
    debugDraw_ = on;
    if (!on && debugShape_)
        debugShape_->clear();
}

void Engine::update() {
    if (!world_)
        return;
    // The step is fixed and ignores the real time between calls, so simulated speed follows the
    // frame rate.
    world_->Step(static_cast<float>(step_), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    world_->ClearForces();
    if (debugDraw_) {
        debugShape_->clear();
        world_->DebugDraw();
    }
}

}  // namespace tantrum
