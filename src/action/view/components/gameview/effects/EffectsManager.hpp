#pragma once
// The dungeon's mechanisms layer: the four machines, at most one of them shown.

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.hpp"

namespace tantrum {

class AbstractEffect;

/// Builds the four machines once it is on the stage (fire, electricity, toxic gas, socks,
/// in that order) and shows the one of the chosen tool, moving every other one out.
class EffectsManager : public platform::Sprite {
  public:
    /// The tool identifiers and the indices `show` takes for them.
    static constexpr const char* FX_FIRE = "FxFire";
    static constexpr const char* FX_THUNDER = "FxThunder";
    static constexpr const char* FX_TOXIC = "FxToxic";
    static constexpr const char* FX_SOCKS = "FxSocks";
    static constexpr int FX_FIRE_INDEX = 0;
    static constexpr int FX_THUNDER_INDEX = 1;
    static constexpr int FX_TOXIC_INDEX = 2;
    static constexpr int FX_SOCKS_INDEX = 5;
    /// The index of no tool (any other number not above means none as well).
    static constexpr int FX_NONE_INDEX = -1;

    EffectsManager();
    ~EffectsManager() override;

    /// The index of a tool identifier, FX_NONE_INDEX for any other text.
    static int indexOf(const std::string& fx);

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
    void build();

    std::array<std::shared_ptr<AbstractEffect>, 4> machines_;
    AbstractEffect* current_ = nullptr;
};

}  // namespace tantrum
