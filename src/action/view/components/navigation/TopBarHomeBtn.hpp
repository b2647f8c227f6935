#pragma once
// The top bar's home button: the way back to the main menu.

#include "action/view/components/abstract/AbstractBtn.hpp"

namespace tantrum {

/// Shows copies of NaviUpperStdBarHomeBtn / NaviUpperStdBarHomeBtnOver and dispatches
/// "TopBarClick" with "ViewBack" on its top bar when clicked.
class TopBarHomeBtn : public AbstractBtn {
  public:
    static constexpr const char* OUT_FACE = "NaviUpperStdBarHomeBtn";
    static constexpr const char* OVER_FACE = "NaviUpperStdBarHomeBtnOver";

  protected:
    void construct() override;
    void doClick() override;
};

}  // namespace tantrum
