#pragma once
// A control-panel button whose two faces are cut from the panel sheet and can be replaced.

#include <memory>
#include <string>

#include "action/view/components/abstract/AbstractBtn.hpp"

namespace platform {
class BitmapData;
}

namespace tantrum {

class LowerBar;

/// Base of the selectors and menu items: shows two pictures of the panel sheet as its
/// faces, and on each new pair removes the old faces and releases their pixels.
class LowerBarPictureBtn : public AbstractBtn {
  protected:
    explicit LowerBarPictureBtn(LowerBar& bar) : bar_(bar) {}

    /// Replaces both faces by fresh cuts of these pictures (an empty face for a name the
    /// sheet lacks) and shows the face that fits the state.
    void showPictures(const std::string& outName, const std::string& overName);
    LowerBar& bar() const { return bar_; }

  private:
    void releaseFaces();

    LowerBar& bar_;
    std::shared_ptr<platform::BitmapData> outData_;
    std::shared_ptr<platform::BitmapData> overData_;
};

}  // namespace tantrum
