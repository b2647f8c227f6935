#pragma once
// What the dungeon prisoner needs of the screen it hangs in.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "action/model/vo/AtlasFrame.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace tantrum {

class Engine;

/// The prisoner's screen: its physics engine, its prepared artwork, the layer the
/// prisoner's sprites go into and the blood shown where parts were torn off.
class PrisonerScreen {
  public:
    virtual ~PrisonerScreen() = default;

    /// The screen's engine, already set up (on the stage).
    virtual Engine& engine() = 0;
    /// The prepared bitmap of a catalogue identity, or nullptr when there is none.
    virtual std::shared_ptr<platform::Bitmap> graphicsDataByName(
        const std::string& identity) const = 0;
    /// The atlas read at start for the sheet `identity`, or nullptr when there is none.
    virtual std::shared_ptr<const Atlas> atlasByName(const std::string& identity) const = 0;
    /// The container the prisoner's sprites are added to; it is on the stage, whose size
    /// and runtime the prisoner takes from it.
    virtual platform::DisplayObjectContainer& actorLayer() = 0;
    /// The child index of actorLayer() at which the backmost sprite goes (directly above
    /// the particle layer); the others follow in front of it.
    virtual std::size_t actorInsertIndex() const = 0;
    /// Shows the blood splashes of these kill part numbers (0 to 9).
    virtual void showBlood(const std::vector<int>& parts) = 0;
};

}  // namespace tantrum
