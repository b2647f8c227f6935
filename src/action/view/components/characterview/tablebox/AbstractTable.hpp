#pragma once
// One slide of the prisoner carousel: a table with a name plate and a small rag doll of
// the prisoner in a physics world of its own.

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/gameview/Accel.hpp"
#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
class Event;
struct Runtime;
}  // namespace platform

namespace tantrum {

class Engine;

namespace preview {
class AbstractActor;
}

/// Base of the five preview tables, which differ only in what reconfigBitmaps fills in.
/// Created unattached; built the first time it is added to the display tree and kept for
/// the run. It runs (gravity, world step, sprites, drag) while it is on the display tree
/// and pauses, scene and pose as they were, while it is off it. While `mouseJointActive`
/// a press on the doll drags it and makes the prisoner talk ("PlayScream" with
/// `screamTablePress`, going up to the screen). The doll follows the device's tilt and is
/// kicked by a jolt.
class AbstractTable : public BuiltOnStage {
  public:
    /// The doll scale per unit of screen ratio.
    static constexpr double DOLL_SCALE_PER_RATIO = 2;
    /// The name plate's top below the table picture's top, as a share of the stage height.
    static constexpr double NAME_PLATE_DROP_SHARE = 0.099;
    /// Downward gravity in world units per second squared, and the bound on sideways gravity.
    static constexpr double GRAVITY_DOWN = 10;
    static constexpr double SIDEWAYS_LIMIT = 10;
    /// A held doll is dropped once the pointer is farther than this share of the stage
    /// width from the table's centre.
    static constexpr double DRAG_REACH_SHARE = 0.4;
    /// doShake(x, y) gives the torso the impulse (-x, y) times this times the doll scale.
    static constexpr double KICK_IMPULSE = 300;
    /// Talk while held: the first request after FIRST_TALK_MS, then every TALK_LEAST_MS
    /// plus a whole random number of ms below TALK_SPREAD_MS.
    static constexpr double FIRST_TALK_MS = 1;
    static constexpr double TALK_LEAST_MS = 250;
    static constexpr double TALK_SPREAD_MS = 700;
    /// Tilt: the sideways gravity is the dungeon's (Accel: 20 per g per unit of doll
    /// scale); a reading of JOLT_G times the doll scale on either axis kicks the doll, at
    /// most once per JOLT_LOCK_MS.
    static constexpr double JOLT_G = 1.4;
    static constexpr double JOLT_LOCK_MS = 500;

    ~AbstractTable() override;
    AbstractTable(const AbstractTable&) = delete;
    AbstractTable& operator=(const AbstractTable&) = delete;

    /// Whether the doll can be dragged (false at creation). Clearing it drops a held doll.
    bool mouseJointActive() const { return mouseJointActive_; }
    void setMouseJointActive(bool on);
    /// Kicks the doll: the impulse (-x, y) x KICK_IMPULSE x doll scale on the torso at its
    /// centre of mass. Nothing before the doll exists.
    void doShake(double x, double y);
    /// A new transparent bitmap holding the named frame cut out of the prepared sprite
    /// sheet, or nullptr when the atlas has no such name (or before the build).
    std::shared_ptr<platform::BitmapData> spriteSheetDataByName(std::string_view name);

    /// The prisoner identifier (the carousel index).
    virtual int prisoner() const = 0;
    /// The table's own physics engine and the doll (nullptr before the build).
    Engine* engine() const { return engine_.get(); }
    preview::AbstractActor* actor() const { return actor_.get(); }
    /// True while running (on the display tree after the build); built() tells the build.
    bool running() const { return frames_.active(); }

    /// The doll scale (2 x the screen ratio; 0 before the build).
    double dollScale() const { return scale_; }
    /// The sideways gravity value before clamping (0 at creation).
    double sideways() const { return h_; }
    /// The pointer is pressed on the table.
    bool pressed() const { return pressed_; }
    /// The drag joint holding a grabbed body, or nullptr.
    b2MouseJoint* dragJoint() const;
    /// True while a talk is pending (the doll is held).
    bool talking() const;
    /// The artwork and talk reconfigBitmaps chose.
    const std::string& tableBack() const { return tableBack_; }
    const std::string& tableTitle() const { return tableTitle_; }
    const std::string& actorSpriteSheet() const { return actorSpriteSheet_; }
    const std::string& screamTablePress() const { return screamTablePress_; }
    /// The table picture and the name plate (nullptr before the build or without artwork).
    const std::shared_ptr<platform::Bitmap>& tablePicture() const { return tablePicture_; }
    const std::shared_ptr<platform::Bitmap>& namePlate() const { return namePlate_; }

  protected:
    AbstractTable();

    /// Sets tableBack_, tableTitle_, actorSpriteSheet_ (whose atlas gives the frames) and
    /// screamTablePress_. Runs once, at the start of the build.
    virtual void reconfigBitmaps() = 0;

    std::string tableBack_;
    std::string tableTitle_;
    std::string actorSpriteSheet_;
    std::string screamTablePress_;

  private:
    void build() final;
    /// A table added to the tree again runs again.
    void addedAgain() final { start(); }
    void buildPictures();
    void buildWorld();
    void buildDoll();
    void start();
    void pause();
    void frameStep();
    void applyGravity();
    void dragStep();
    /// The pointer in world units, and its distance from the table's centre in the
    /// table's own pixels.
    struct PointerPlace {
        b2Vec2 world;
        double distance;
    };
    PointerPlace pointerPlace() const;
    void grab(b2Body* body, const b2Vec2& point);
    void drop();
    void startTalk();
    void stopTalk();
    void talk();
    void onTilt(double x, double y);

    platform::Runtime* runtime_ = nullptr;
    double ratio_ = 0;
    double scale_ = 0;
    double h_ = 0;
    bool pressed_ = false;
    bool mouseJointActive_ = false;
    double joltLockedUntil_ = 0;
    AtlasSheet sheet_;
    std::shared_ptr<platform::Bitmap> tablePicture_;
    std::shared_ptr<platform::Bitmap> namePlate_;
    std::shared_ptr<Engine> engine_;
    std::unique_ptr<preview::AbstractActor> actor_;
    platform::Handle talk_;
    platform::Handle frames_;
    std::vector<platform::Handle> inputs_;
    std::unique_ptr<Accel> tilt_;  ///< while on the display tree
};

/// The preview table of prisoner `INDEX` (0 boss ... 4 mother).
template <int INDEX>
class PreviewTable : public AbstractTable {
  public:
    static constexpr int PRISONER = INDEX;

    /// INDEX.
    int prisoner() const override { return INDEX; }

  protected:
    void reconfigBitmaps() override;
};

}  // namespace tantrum
