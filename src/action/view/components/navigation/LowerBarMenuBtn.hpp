#pragma once
// One item of a control-panel menu: a tool to carry on the menu's selector.

#include <memory>
#include <string>

#include "action/view/components/navigation/LowerBarPictureBtn.hpp"

namespace tantrum {

class LowerBar;

/// Shows the picture of its item for its side. A release over it while it is active
/// (wherever the press began) dispatches "BtnClick" with {item, selector: side} on its menu.
class LowerBarMenuBtn : public LowerBarPictureBtn {
  public:
    LowerBarMenuBtn(LowerBar& bar, std::string side);

    /// The side of its menu.
    const std::string& side() const { return side_; }
    /// The item it offers; setting it replaces its pictures.
    const std::string& item() const { return item_; }
    void setItem(const std::string& item);
    /// The height it stands at while the menu is open.
    double yPos() const { return yPos_; }
    void setYPos(double y) { yPos_ = y; }

  protected:
    void construct() override;
    void doClick() override;

  private:
    void showItem();

    std::string side_;
    std::string item_;
    double yPos_ = 0;
};

}  // namespace tantrum
