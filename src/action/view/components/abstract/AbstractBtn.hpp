#pragma once
// The base of every image button: a resting and a pressed face, a selected state that
// swaps them, and a click reported to the widget that holds it.

#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
class Event;
}  // namespace platform

namespace tantrum {

/// An image button. Built on its first addition to the display tree: the holder it was
/// added to becomes its holder, then construct, addListeners and showState run. A pointer
/// down shows the pressed face, an up over the button (wherever the press began) clicks
/// it, leaving it only restores the face. An inactive button ignores the pointer and
/// keeps its face.
class AbstractBtn : public BuiltOnStage {
  public:
    AbstractBtn();

    /// While false the button ignores the pointer; switching it changes nothing visible.
    bool active() const { return active_; }
    void setActive(bool on) { active_ = on; }
    /// While set the faces are swapped; writing it redraws the face at once.
    bool selected() const { return selected_; }
    void setSelected(bool on);
    /// Clears the selected and pressed states and redraws.
    void reset();

    /// The resting and the pressed face (nullptr until construct made them).
    const std::shared_ptr<platform::Sprite>& outFace() const { return out_; }
    const std::shared_ptr<platform::Sprite>& overFace() const { return over_; }

  protected:
    /// Builds the two faces (see setFaces). Empty by default.
    virtual void construct() {}
    /// Dispatches the button's event on its holder. Empty by default.
    virtual void doClick() {}
    /// Subscribes to pointer down, up and leaving the button.
    virtual void addListeners();
    /// Shows the face that fits the state: out at rest, over while pressed, swapped while
    /// selected. Acts only once both faces exist.
    virtual void showState();
    virtual void onPointerDown(platform::Event& e);
    virtual void onPointerUp(platform::Event& e);
    virtual void onPointerOut(platform::Event& e);

    /// The widget the button was first added to, or nullptr before.
    platform::DisplayObjectContainer* holder() const { return holder_; }
    /// Makes the two faces, each a sprite holding one bitmap, and adds them. `centred`
    /// puts each bitmap's centre on the button's origin instead of its top-left corner.
    void setFaces(std::shared_ptr<platform::Bitmap> out, std::shared_ptr<platform::Bitmap> over,
                  bool centred = false);
    /// A new bitmap sharing the pixels of the prepared artwork found through the holders,
    /// or nullptr when it is not prepared.
    std::shared_ptr<platform::Bitmap> artworkCopy(const std::string& identity) const;
    /// The prepared artwork itself, found through the holders, or nullptr.
    std::shared_ptr<platform::Bitmap> artwork(const std::string& identity) const;

    bool down() const { return down_; }

  private:
    void build() final;
    void redraw();

    std::shared_ptr<platform::Sprite> out_;
    std::shared_ptr<platform::Sprite> over_;
    platform::DisplayObjectContainer* holder_ = nullptr;
    bool selected_ = false;
    bool active_ = true;
    bool down_ = false;
};

}  // namespace tantrum
