#pragma once
// The credits screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/ScrollerView.hpp"

namespace tantrum {

/// The credits page that scrolls under the finger, below a top bar titled "Credits".
class CreditsView : public ScrollerView {
  public:
    static constexpr const char* NAME = "CreditsView";
    static constexpr const char* PREPARE = names::CREDITS_VIEW_PREPARE;
    static constexpr const char* SHOW = names::CREDITS_VIEW_SHOW;
    static constexpr const char* HIDE = names::CREDITS_VIEW_HIDE;

    /// The single credits screen of the run.
    static std::shared_ptr<CreditsView> getInstance();

    CreditsView() : ScrollerView(NAME) {}

  protected:
    std::shared_ptr<AbstractScroller> makeContent() override;
};

}  // namespace tantrum
