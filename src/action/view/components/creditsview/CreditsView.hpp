#pragma once
// The credits screen.

#include <memory>

#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

/// A screen of fixed artwork under a top bar titled "Credits".
class CreditsView : public TitledView {
  public:
    static constexpr const char* NAME = "CreditsView";
    static constexpr const char* PREPARE = "CreditsViewPrepare";
    static constexpr const char* SHOW = "CreditsViewShow";
    static constexpr const char* HIDE = "CreditsViewHide";

    /// The single credits screen of the run.
    static std::shared_ptr<CreditsView> getInstance();

    CreditsView() : TitledView(NAME) {}
};

}  // namespace tantrum
