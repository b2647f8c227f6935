#pragma once
// The dungeon's mechanisms layer: the four machines, at most one of them shown.

#include <array>
#include <memory>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/gameview/Tools.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

class AbstractEffect;

/// Builds the four machines once it is on the stage (fire, electricity, toxic gas, socks,
/// in that order) and shows the one of the chosen tool, moving every other one out.
class EffectsManager : public BuiltOnStage {
  public:
    /// The indices `show` takes for the tools (from the tool table).
    static constexpr int FX_FIRE_INDEX = tools::named(tools::FIRE)->index;
    static constexpr int FX_THUNDER_INDEX = tools::named(tools::THUNDER)->index;
    static constexpr int FX_TOXIC_INDEX = tools::named(tools::TOXIC)->index;
    static constexpr int FX_SOCKS_INDEX = tools::named(tools::SOCKS)->index;
    /// The index of no tool (any other number not above means none as well).
    static constexpr int FX_NONE_INDEX = tools::NONE_INDEX;

    EffectsManager();
    ~EffectsManager() override;

    /// Shows the machine of the tool index (0 fire, 1 electricity, 2 toxic gas, 5 socks)
    /// above the others and moves every other machine out; any other index shows none.
    void show(int index);
    /// Forgets the current machine and resets every machine to hidden at once.
    void reset();
    /// Starts the current machine's working loop, if there is a current machine.
    void runEmmiters();
    /// Stops the current machine's working loop, if there is a current machine.
    void stopEmmiters();

    /// The machine shown now, or nullptr.
    AbstractEffect* current() const { return current_; }
    /// The machine of a tool index, or nullptr (also before building).
    AbstractEffect* machine(int index) const;

  private:
    void build() final;

    std::array<std::shared_ptr<AbstractEffect>, tools::ALL.size()> machines_;
    AbstractEffect* current_ = nullptr;
};

}  // namespace tantrum
