#pragma once
// One machine of the dungeon: a frame animation that slides in from the screen's edges
// while its tool is chosen and works while the tool is pressed.

#include <array>
#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/gameview/effects/AbstractContainer.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

class ContainerCenter;
class ContainerLeft;
class ContainerRight;
struct MechanismSheet;

/// Three containers (left, right, centre), of which a machine fills either the two side
/// ones or the centre one; the others stay without frames and invisible. Builds itself
/// once it is on the stage; `redefine` says which sheet, frames and timing go where.
class AbstractEffect : public BuiltOnStage {
  public:
    /// Delay and length of a move in, and length of a move out, in milliseconds.
    static constexpr double SHOW_DELAY_MS = 300;
    static constexpr double SHOW_MS = 800;
    static constexpr double HIDE_MS = 300;

    AbstractEffect();
    ~AbstractEffect() override;

    /// Moves every container not yet in place to its shown position (after the delay),
    /// advancing the opening sequence one step per animation step.
    void show();
    /// Cancels the moves and moves every container not yet hidden out, resetting it on
    /// arrival.
    void hide();
    /// Cancels the moves, resets every container and puts it where it hides, at once.
    void reset();
    /// Starts the working loop of every container (those without a loop stay still).
    void runEmmiters();
    /// Stops the loops; every container with frames shows its resting frame.
    void stopEmmiters();

    AbstractContainer& left() const;
    AbstractContainer& right() const;
    AbstractContainer& centre() const;
    /// The three containers in the order left, right, centre (empty before building).
    const std::array<std::shared_ptr<AbstractContainer>, 3>& containers() const {
        return containers_;
    }

  protected:
    /// Sets the sheet identities, frame lists and timing numbers of the containers.
    virtual void redefine() = 0;
    /// Gives both side containers the frames of `sheet` (its frame names in order, with the
    /// rectangles of the sheet's atlas in the screen's artwork) and the same timing.
    void defineSides(const MechanismSheet& sheet, const ContainerTiming& timing);
    /// Gives the centre container the frames of `sheet` and its timing.
    void defineCentre(const MechanismSheet& sheet, const ContainerTiming& timing);

  private:
    /// What `redefine` chose for one container.
    struct Definition {
        std::string sheet;
        Atlas frames;
        ContainerTiming timing;
    };

    void build() final;
    Definition define(const MechanismSheet& sheet, const ContainerTiming& timing) const;

    std::array<std::shared_ptr<AbstractContainer>, 3> containers_;
    std::array<Definition, 3> definitions_;
};

}  // namespace tantrum
