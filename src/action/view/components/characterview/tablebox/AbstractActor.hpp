#pragma once
// The preview table's rag doll: the dungeon prisoner's body plan at the table's scale,
// without clothes, damage or blood.

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <string_view>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

class Engine;

namespace preview {

/// The doll of one preview table: fourteen bodies hanging by four pegs, centred on the
/// table's origin at the doll scale, and fourteen sprites in the table that follow them.
/// A different class from the dungeon's prisoner of the same name.
class AbstractActor {
  public:
    static constexpr std::size_t PICTURE_COUNT = 15;
    /// The pictures the constructor takes, in this order, by frame name.
    static constexpr std::array<std::string_view, PICTURE_COUNT> PICTURE_FRAMES = {
        "ActorHead",       "ActorHeadPressed", "ActorBody",    "ActorArmBottomL", "ActorArmBottomR",
        "ActorArmTopL",    "ActorArmTopR",     "ActorLegTopL", "ActorLegTopR",    "ActorLegBottomL",
        "ActorLegBottomR", "ActorHandR",       "ActorHandL",   "ActorFootL",      "ActorFootR",
    };
    using Pictures = std::array<std::shared_ptr<platform::Bitmap>, PICTURE_COUNT>;

    /// Builds the doll in `engine`'s world (set up, on the stage) and adds its sprites to
    /// `table`, above everything there. A missing picture leaves its sprite empty.
    AbstractActor(platform::DisplayObjectContainer& table, Engine& engine, Pictures pictures,
                  double scale);
    ~AbstractActor();
    AbstractActor(const AbstractActor&) = delete;
    AbstractActor& operator=(const AbstractActor&) = delete;

    /// Moves every sprite to its body (30 pixels per metre, body angle plus the part's
    /// picture rotation offset).
    void update();
    /// true shows the pressed head and hides the normal one; false the reverse.
    void pressActor(bool pressed);
    /// The torso body.
    b2Body* body() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace preview
}  // namespace tantrum
