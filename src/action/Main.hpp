#pragma once
// The entry object: the root of the game's display tree and the container of every screen.

#include <memory>

#include "platform/display/Sprite.hpp"

namespace platform {
struct Runtime;
}

namespace tantrum {

/// Starts the hub with itself once it is on the stage, and writes the debug log of the run.
class Main : public platform::Sprite {
  public:
    Main();

    /// The game's boot: checks that every asset file is there (platform::AssetError names
    /// the first missing one), then puts a new entry object on the runtime's stage, which
    /// starts the game.
    static std::shared_ptr<Main> boot(platform::Runtime& runtime);

  private:
    void start();
    bool started_ = false;
};

}  // namespace tantrum
