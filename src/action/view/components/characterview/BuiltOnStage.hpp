#pragma once
// A widget that builds itself the first time it is added to the display tree.

#include "platform/display/Sprite.hpp"

namespace tantrum {

/// Runs `construct` once, on the first addition to the display tree, when the stage size
/// and the holders' artwork are there; later additions build nothing.
class BuiltOnStage : public platform::Sprite {
  public:
    BuiltOnStage();

    /// True once construct has run.
    bool built() const { return built_; }

  protected:
    /// Builds the widget; its parent and stage are set.
    virtual void construct() = 0;

  private:
    bool built_ = false;
};

}  // namespace tantrum
