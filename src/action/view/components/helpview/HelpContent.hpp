#pragma once
// The help screen's scrolling page.

#include "action/view/components/abstract/AbstractScroller.hpp"

namespace tantrum {

/// A scroller whose content is a copy of the picture HelpViewContent, top-aligned.
class HelpContent : public AbstractScroller {
  public:
    static constexpr const char* PICTURE = "HelpViewContent";

  protected:
    void constructTarget() override;
};

}  // namespace tantrum
