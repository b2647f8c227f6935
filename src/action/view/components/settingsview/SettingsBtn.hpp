#pragma once
// The shared make of the settings screen's on and off buttons.

#include "action/view/components/abstract/AbstractBtn.hpp"

namespace tantrum {

/// A button showing copies of two pictures, found through the screen that holds its
/// holder, that dispatches "BtnClick" with its number on that holder when pressed.
class SettingsBtn : public AbstractBtn {
  public:
    /// The number a press sends: 1 for on, 0 for off.
    double value() const { return value_; }

  protected:
    SettingsBtn(const char* outFace, const char* overFace, double value)
        : outFace_(outFace), overFace_(overFace), value_(value) {}

    void construct() override;
    void doClick() override;

  private:
    const char* outFace_;
    const char* overFace_;
    double value_;
};

}  // namespace tantrum
