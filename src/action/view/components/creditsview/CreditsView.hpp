#pragma once
// The credits screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

/// A screen of fixed artwork under a top bar titled "Credits".
class CreditsView : public TitledView {
  public:
    static constexpr const char* NAME = "CreditsView";
    static constexpr const char* PREPARE = names::CREDITS_VIEW_PREPARE;
    static constexpr const char* SHOW = names::CREDITS_VIEW_SHOW;
    static constexpr const char* HIDE = names::CREDITS_VIEW_HIDE;

    /// The single credits screen of the run.
    static std::shared_ptr<CreditsView> getInstance();

    CreditsView() : TitledView(NAME) {}
};

}  // namespace tantrum
