#pragma once
// The rag doll shared by the dungeon prisoner and the preview table's doll: fourteen
// bodies, thirteen hinges, four anchors with their shackles, and one sprite per body.

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

#include "action/view/components/gameview/actors/ActorBlueprint.hpp"
#include "action/view/components/gameview/actors/DollRest.hpp"
#include "action/view/components/gameview/actors/RagDollBlueprint.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

class Engine;

/// For each body (indexed by ActorPart), the canvases its sprite shows, back to front. A
/// null canvas gives an empty bitmap.
using RagDollPictures =
    std::array<std::vector<std::shared_ptr<platform::BitmapData>>, ACTOR_PART_COUNT>;

/// The body plan of ActorBlueprint built in an engine's world from a RagDollBlueprint, with
/// sprites that follow the bodies. It borrows the world: once the engine is gone, tearing
/// down destroys nothing in it (the bodies went with the world), and tearing down is then
/// all that may be asked of it. Destroying the object destroys the doll.
class RagDoll {
  public:
    /// The torso's pictures sit this many pixels below its body's centre (not scaled).
    static constexpr double TORSO_PICTURE_DROP = 3.0;

    /// Builds, in `engine`'s world (set up), the bodies, hinges, anchors and shackles of
    /// `blueprint`, then one sprite per body holding `pictures` (each bitmap centred on
    /// its sprite), stacked by blueprint.stacking into `layer` from child index
    /// `firstIndex` on, and places them once.
    RagDoll(Engine& engine, const RagDollBlueprint& blueprint, const RagDollPictures& pictures,
            platform::DisplayObjectContainer& layer, std::size_t firstIndex);
    ~RagDoll();
    RagDoll(const RagDoll&) = delete;
    RagDoll& operator=(const RagDoll&) = delete;

    /// Called once per frame after the world step: keeps the doll's rest (DollRest), then
    /// moves every remaining sprite to its body (30 pixels per metre) and turns it by the
    /// body angle plus the part's rotation offset (BodyBlueprint::spriteRotation).
    void update();
    /// Something moves the doll (a tool, the lever, a shake, a tap): it is awake and swings
    /// freely for DollRest::QUIET_FRAMES before it settles again.
    void wake();
    /// Where the doll is on its way to rest.
    DollRest::State restState() const { return rest_.state(); }
    /// Removes the part's sprite and destroys its body (its hinges and shackle go with it).
    /// Does nothing for a part already gone. A torn doll is no longer brought to rest.
    void tearOff(ActorPart part);
    /// Destroys the anchor (its shackle goes with it). Does nothing for one already gone.
    void destroyAnchor(ActorAnchor anchor);
    /// Removes every remaining sprite and destroys every remaining body and anchor. Only
    /// the first call does anything.
    void destroy();
    bool destroyed() const { return destroyed_; }

    /// A body, or nullptr once torn off or destroyed.
    b2Body* body(ActorPart part) const { return parts_[index(part)].body; }
    /// An anchor, or nullptr once destroyed.
    b2Body* anchor(ActorAnchor anchor) const { return anchors_[static_cast<std::size_t>(anchor)]; }
    /// A part's sprite, or nullptr once torn off or destroyed.
    const std::shared_ptr<platform::Sprite>& sprite(ActorPart part) const {
        return parts_[index(part)].sprite;
    }
    /// The bitmaps of a part's sprite, back to front (empty once torn off or destroyed).
    const std::vector<std::shared_ptr<platform::Bitmap>>& bitmaps(ActorPart part) const {
        return parts_[index(part)].bitmaps;
    }
    /// The world position, in metres, of a design point.
    b2Vec2 worldPoint(double x, double y) const;
    const RagDollBlueprint& blueprint() const { return blueprint_; }

  private:
    struct Part {
        b2Body* body = nullptr;
        std::shared_ptr<platform::Sprite> sprite;
        std::vector<std::shared_ptr<platform::Bitmap>> bitmaps;
    };

    static std::size_t index(ActorPart part) { return static_cast<std::size_t>(part); }

    void constructBodies(Engine& engine);
    b2Body* makeBody(Engine& engine, ActorPart part) const;
    void constructHinges(Engine& engine);
    HingeLimits limitsOf(std::size_t hinge) const;
    void constructAnchors(Engine& engine);
    void constructShackles(Engine& engine);
    void constructSprites(const RagDollPictures& pictures, platform::DisplayObjectContainer& layer,
                          std::size_t firstIndex);
    void destroyBody(b2Body*& body);
    void placeSprites();
    DollRest::Bodies bodies() const;
    void stopResting();

    std::weak_ptr<b2World> world_;
    RagDollBlueprint blueprint_;
    std::array<Part, ACTOR_PART_COUNT> parts_;
    std::array<b2Body*, ACTOR_ANCHOR_COUNT> anchors_{};
    DollRest rest_;
    bool destroyed_ = false;
};

}  // namespace tantrum
