#pragma once
// The preview table's rag doll: the dungeon prisoner's body plan at the table's scale,
// without clothes, damage or blood.

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <string_view>

#include "action/view/components/gameview/actors/RagDoll.hpp"
#include "platform/display/BitmapData.hpp"

namespace platform {
class DisplayObjectContainer;
}

namespace tantrum {

class Engine;

namespace preview {

/// The doll of one preview table: the shared rag doll built from the preview blueprint,
/// centred on the table's origin at the doll scale, its fourteen sprites above everything
/// else in the table. A different class from the dungeon's prisoner of the same name.
class AbstractActor {
  public:
    static constexpr std::size_t PICTURE_COUNT = 15;
    /// The pictures the constructor takes, in this order, by frame name.
    static constexpr std::array<std::string_view, PICTURE_COUNT> PICTURE_FRAMES = {
        "ActorHead",       "ActorHeadPressed", "ActorBody",    "ActorArmBottomL", "ActorArmBottomR",
        "ActorArmTopL",    "ActorArmTopR",     "ActorLegTopL", "ActorLegTopR",    "ActorLegBottomL",
        "ActorLegBottomR", "ActorHandR",       "ActorHandL",   "ActorFootL",      "ActorFootR",
    };
    /// The body each picture goes on, in the same order; the first two are the head's.
    static constexpr std::array<ActorPart, PICTURE_COUNT> PICTURE_PARTS = {
        ActorPart::HEAD_BODY,    ActorPart::HEAD_BODY,    ActorPart::ACTOR_BODY,
        ActorPart::ARM_L_BODY_B, ActorPart::ARM_R_BODY_B, ActorPart::ARM_L_BODY_T,
        ActorPart::ARM_R_BODY_T, ActorPart::LEG_L_BODY_T, ActorPart::LEG_R_BODY_T,
        ActorPart::LEG_L_BODY_B, ActorPart::LEG_R_BODY_B, ActorPart::ARM_L_BODY_F,
        ActorPart::ARM_R_BODY_F, ActorPart::LEG_L_BODY_F, ActorPart::LEG_R_BODY_F,
    };
    using Pictures = std::array<std::shared_ptr<platform::BitmapData>, PICTURE_COUNT>;

    /// Builds the doll at doll scale `scale` in `engine`'s world (set up) and adds its
    /// sprites to `table`, above everything there; the head's sprite holds the normal head
    /// below the pressed one. A missing picture leaves its bitmap empty.
    AbstractActor(platform::DisplayObjectContainer& table, Engine& engine, const Pictures& pictures,
                  double scale);

    /// Moves every sprite to its body (30 pixels per metre, body angle plus the part's
    /// picture rotation offset).
    void update();
    /// Something moves the doll (a tap): it wakes and swings freely before it settles again.
    void wake() { doll_.wake(); }
    /// true shows the pressed head and hides the normal one; false the reverse.
    void pressActor(bool pressed);
    /// The torso body.
    b2Body* body() const { return doll_.body(ActorPart::ACTOR_BODY); }
    /// The doll's bodies, anchors (the pegs) and sprites.
    const RagDoll& doll() const { return doll_; }

  private:
    static RagDollPictures byPart(const Pictures& pictures);

    RagDoll doll_;
};

}  // namespace preview
}  // namespace tantrum
