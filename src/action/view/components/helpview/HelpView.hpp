#pragma once
// The help screen.

#include <memory>

#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

/// A screen of fixed artwork under a top bar titled "Help".
class HelpView : public TitledView {
  public:
    static constexpr const char* NAME = "HelpView";
    static constexpr const char* PREPARE = "HelpViewPrepare";
    static constexpr const char* SHOW = "HelpViewShow";
    static constexpr const char* HIDE = "HelpViewHide";

    /// The single help screen of the run.
    static std::shared_ptr<HelpView> getInstance();

    HelpView() : TitledView(NAME) {}
};

}  // namespace tantrum
