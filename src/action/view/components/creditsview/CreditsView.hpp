#pragma once
// The credits screen.

#include <memory>

#include "action/view/components/abstract/ScrollerView.hpp"

namespace tantrum {

/// The credits page that scrolls under the finger, below a top bar titled "Credits".
class CreditsView : public ScrollerView {
  public:
    static constexpr const char* NAME = "CreditsView";
    static constexpr const char* PREPARE = "CreditsViewPrepare";
    static constexpr const char* SHOW = "CreditsViewShow";
    static constexpr const char* HIDE = "CreditsViewHide";

    /// The single credits screen of the run.
    static std::shared_ptr<CreditsView> getInstance();

    CreditsView() : ScrollerView(NAME) {}

  protected:
    std::shared_ptr<AbstractScroller> makeContent() override;
};

}  // namespace tantrum
