#pragma once
// A display object that builds itself the first time it is added to the display tree.

#include "platform/display/Sprite.hpp"

namespace tantrum {

/// Runs `build` once, on the first addition to the display tree, when the parent, the stage
/// size and the holders' artwork are there; each later addition runs `addedAgain`.
class BuiltOnStage : public platform::Sprite {
  public:
    BuiltOnStage();

    /// True once build has run (from its start).
    bool built() const { return built_; }

  protected:
    /// Builds the object; its parent and stage are set.
    virtual void build() = 0;
    /// Runs on every addition after the first; nothing by default.
    virtual void addedAgain() {}

  private:
    bool built_ = false;
};

}  // namespace tantrum
