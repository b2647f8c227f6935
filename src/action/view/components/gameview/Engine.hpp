#pragma once
// The physics world of one screen, stepped once per displayed frame.

#include <box2d/box2d.h>

#include <memory>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/gameview/CreateElement.hpp"
#include "action/view/components/gameview/CreateJoint.hpp"
#include "action/view/components/gameview/DragJoint.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

class EngineDebugDraw;
class EngineDestructionListener;

/// A display container owning one Box2D world (metres, seconds, radians, y down), the two
/// factories bound to it and the world's one drag joint. It sets itself up when it is first
/// on the stage; before that it has no world. Its first child is an empty layer, its last
/// the debug view. Whoever builds in the world borrows it (borrowWorld); everything in it
/// goes with the engine.
class Engine : public BuiltOnStage {
  public:
    /// Display scale of the whole game: sprites, pointer and debug drawing.
    static constexpr double PIXELS_PER_METRE = 30.0;
    /// Gravity at creation, in m/s^2 (straight down).
    static constexpr float GRAVITY_Y = 10.0f;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 4;
    /// Half the side of the square searched for the body under the finger, in metres.
    static constexpr float DRAG_PICK_HALF_SIDE = 0.001f;

    /// An engine without a world until it is first on the stage.
    Engine();
    ~Engine() override;

    /// Seconds per update for a screen ratio (stage height / 1280): 1 / (22 - 8 x ratio),
    /// the divisor held at 6 or more so that very tall screens still get a sound step.
    static double stepForRatio(double ratio);

    /// True once set up (the engine has been on the stage).
    bool ready() const { return world_ != nullptr; }
    /// The world, or nullptr before set-up.
    b2World* world() const { return world_.get(); }
    /// The world lent to whoever builds in it (the dolls): it expires with the engine, and
    /// what was built in it goes with it. Empty before set-up.
    std::weak_ptr<b2World> borrowWorld() const { return world_; }
    /// The static body without fixtures at the origin that drag joints pull from.
    b2Body* groundBody() const { return ground_; }
    /// The finger's drag joint (unbound before set-up; cleared when the world destroys its
    /// joint with the held body).
    DragJoint& drag() { return drag_; }
    const DragJoint& drag() const { return drag_; }
    /// The first body that is not static whose shape contains `point` (metres), found among
    /// the fixtures overlapping a square of +-DRAG_PICK_HALF_SIDE around it; nullptr when
    /// there is none or before set-up.
    b2Body* dynamicBodyAt(const b2Vec2& point) const;
    /// The empty layer added as first child (nullptr before set-up).
    const std::shared_ptr<platform::Sprite>& screen() const { return screen_; }
    /// The layer holding the debug drawing (nullptr before set-up).
    const std::shared_ptr<platform::Sprite>& debugLayer() const { return debugLayer_; }
    /// The factories bound to the world (unbound before set-up).
    const CreateElement& createElement() const { return createElement_; }
    const CreateJoint& createJoint() const { return createJoint_; }
    /// Screen ratio taken at set-up (0 before).
    double scale() const { return scale_; }
    /// Seconds simulated per update (0 before set-up).
    double step() const { return step_; }

    /// Whether update draws the debug view; off by default. Turning it off clears the view.
    bool debugDraw() const { return debugDraw_; }
    void setDebugDraw(bool on);

    /// Advances the world by step() (8 velocity, 4 position iterations), clears the forces and,
    /// with debug drawing on, redraws the debug view. Does nothing before set-up.
    void update();

  private:
    void build() final;
    void prepareDebugDraw();

    double scale_ = 0;
    double step_ = 0;
    bool debugDraw_ = false;
    std::shared_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::shared_ptr<platform::Sprite> screen_;
    std::shared_ptr<platform::Sprite> debugLayer_;
    std::shared_ptr<platform::Shape> debugShape_;
    std::unique_ptr<EngineDebugDraw> debugDrawer_;
    CreateElement createElement_;
    CreateJoint createJoint_;
    DragJoint drag_;
    std::unique_ptr<EngineDestructionListener> destructionListener_;
};

}  // namespace tantrum
