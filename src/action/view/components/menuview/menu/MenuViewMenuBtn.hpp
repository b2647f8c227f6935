#pragma once
// One of the main menu's five buttons.

#include <string>

#include "action/view/components/abstract/AbstractBtn.hpp"

namespace tantrum {

/// A menu button whose label ("character", "prison", "settings", "help", "credits") picks
/// its pictures; the label must be set before the button is first added. Its faces are
/// the prepared pictures themselves, centred on its origin. A press dispatches "BtnClick"
/// with the button itself on the column that holds it.
class MenuViewMenuBtn : public AbstractBtn {
  public:
    /// The label; set it before the button is added to the display tree.
    const std::string& label() const { return label_; }
    void setLabel(std::string label) { label_ = std::move(label); }

  protected:
    void construct() override;
    void doClick() override;

  private:
    std::string label_;
};

}  // namespace tantrum
