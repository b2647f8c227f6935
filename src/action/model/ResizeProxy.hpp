#pragma once
// The stage set-up: one content pixel per screen pixel, anchored top left, low quality.

#include "action/model/Proxy.hpp"

namespace platform {
class Stage;
}

namespace tantrum {

/// Sets the stage once, when created: low rendering quality (the artwork is prepared at
/// screen size), no automatic scaling, content anchored at the top-left corner. Later
/// changes of the stage size are not followed.
class ResizeProxy : public Proxy {
  public:
    static constexpr const char* NAME = "ResizeProxy";

    /// Sets up `stage`, which must outlive the service.
    explicit ResizeProxy(platform::Stage& stage);

    platform::Stage& stage() const { return stage_; }

  private:
    platform::Stage& stage_;
};

}  // namespace tantrum
