#pragma once
// The help screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/ScrollerView.hpp"

namespace tantrum {

/// The help page that scrolls under the finger, below a top bar titled "Help".
class HelpView : public ScrollerView {
  public:
    static constexpr const char* NAME = "HelpView";
    static constexpr const char* PREPARE = names::HELP_VIEW_PREPARE;
    static constexpr const char* SHOW = names::HELP_VIEW_SHOW;
    static constexpr const char* HIDE = names::HELP_VIEW_HIDE;

    /// The single help screen of the run.
    static std::shared_ptr<HelpView> getInstance();

    HelpView() : ScrollerView(NAME) {}

  protected:
    std::shared_ptr<AbstractScroller> makeContent() override;
};

}  // namespace tantrum
