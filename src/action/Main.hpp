#pragma once
// The entry object: the root of the game's display tree and the container of every screen.

#include <memory>

#include "action/model/vo/AtlasFrame.hpp"
#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
struct Runtime;
}

namespace tantrum {

/// Starts the hub with itself once it is on the stage, and writes the debug log of the run.
class Main : public BuiltOnStage {
  public:
    /// `atlases`: the atlas files read at start, handed to the artwork preparation (may
    /// be nullptr: the sheets then have no atlas).
    explicit Main(std::shared_ptr<const AtlasLibrary> atlases = nullptr);

    /// The game's boot: checks that every asset file is there, that every recording holds
    /// samples and that every atlas file is whole (platform::AssetError names the first
    /// file at fault), then puts a new entry object with the atlases on the runtime's
    /// stage, which starts the game.
    static std::shared_ptr<Main> boot(platform::Runtime& runtime);
    /// The atlases read at start, or nullptr.
    const std::shared_ptr<const AtlasLibrary>& atlases() const { return atlases_; }

  private:
    void build() final;
    std::shared_ptr<const AtlasLibrary> atlases_;
};

}  // namespace tantrum
