#pragma once
// The base of the selection screen's five buttons.

#include <string>

#include "action/view/components/abstract/AbstractBtn.hpp"

namespace tantrum {

/// Shows a released and a pressed picture, the prepared ones themselves, and sends
/// "BtnClick" with its command to its holder. A release that ends a swipe only restores
/// the resting face: a press that becomes a swipe never also clicks.
class CharacterContentBtn : public AbstractBtn {
  public:
    /// The value its click sends ("Select", "NaviLeft", ...).
    const std::string& command() const { return command_; }

  protected:
    CharacterContentBtn(std::string outFace, std::string overFace, std::string command);

    void construct() override;
    void doClick() override;
    void onPointerUp(platform::Event& e) override;

  private:
    std::string outFace_;
    std::string overFace_;
    std::string command_;
};

}  // namespace tantrum
