#pragma once
// Content that scrolls under the finger with momentum and springy edges, seen through a
// window below its own origin.

#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Stage;
}

namespace tantrum {

/// The drag scroller behind the help and credits content. Built on its first addition to
/// the display tree: a holder masked by a window from the scroller's origin to the bottom
/// of the stage, and the target a subclass makes in constructTarget. While active it
/// drives the content from stage-wide pointer handlers and a frame handler: a drag moves it
/// one to one, beyond an edge at half the travel; a released content glides on, its
/// velocity kept at 88 % per frame, and springs back at the edges, 40 % of the overshoot per
/// frame. An axis moves only when the content is larger than the window along it. At most
/// one scroller is driven at a time: the handlers are attached only to a stage that has
/// none of their kind yet.
class AbstractScroller : public BuiltOnStage {
  public:
    static constexpr const char* ALIGN_TOP = "AlignTop";
    static constexpr const char* ALIGN_CENTER = "AlignCenter";
    /// Velocity kept per frame while not pressed, and while pressed.
    static constexpr double TRANSMISSION = 0.88;
    static constexpr double MOUSE_TRANSMISSION = 0.8;
    /// Velocity gained per pixel of pointer travel.
    static constexpr double SPEED = 0.4;
    /// Share of an overshoot taken back per frame.
    static constexpr double BOUNCE = 0.4;
    /// How far short of the right and bottom edges a content wider than the window may
    /// stop, and the offset reset gives it then.
    static constexpr double WIDE_SLACK = 50;
    static constexpr double WIDE_OFFSET = 25;
    /// Marks a stage whose frame handler drives a scroller.
    static constexpr const char* FRAME_HANDLER = "scrollerFrame";

    AbstractScroller();
    ~AbstractScroller() override;

    /// Stores the alignment and the two axis flags, then resize.
    void config(const std::string& align = ALIGN_TOP, bool allowX = false, bool allowY = true);
    /// Fits the window to the space from the scroller's origin to the bottom of the stage,
    /// decides each axis against it (it moves when the content is larger than the window),
    /// then reset. Does nothing to the axes before the target exists.
    void resize();
    /// Back to the start position (top or centre), both velocities cleared.
    void reset();
    /// Attaches (true) or detaches (false) the stage's pointer-down and frame handlers;
    /// only once a target exists. Switching on clears the pressed and moved flags.
    void active(bool on);

    /// The scrolled content (nullptr before the scroller is built).
    const std::shared_ptr<platform::Sprite>& target() const { return target_; }
    const std::shared_ptr<platform::Sprite>& holder() const { return holder_; }
    /// The visible window in the scroller's coordinates.
    const platform::Rect& masker() const { return masker_; }
    bool allowX() const { return allowX_; }
    bool allowY() const { return allowY_; }
    double velocityX() const { return velocityX_; }
    double velocityY() const { return velocityY_; }
    bool pressed() const { return pressed_; }
    /// True while this scroller's handlers are attached to the stage.
    bool driving() const { return downHandler_.active() || frameHandler_.active(); }

  protected:
    /// Makes the target, puts it into the holder (see setTarget) and calls config.
    virtual void constructTarget() = 0;
    /// A press that ended without any pointer movement. Empty by default.
    virtual void doClick() {}
    /// Puts `target` into the holder as the scrolled content.
    void setTarget(std::shared_ptr<platform::Sprite> target);
    /// The stage the scroller was built on (nullptr before).
    platform::Stage* scrollerStage() const { return stage_; }

  private:
    void build() final;
    void onPointerDown(platform::Event& e);
    void onPointerMove(platform::Event& e);
    void onPointerUp(platform::Event& e);
    void onFrame();
    /// The pointer in the scroller's coordinates.
    platform::Point local(const platform::Event& e) const;
    /// The x and y that keep an axis that cannot move in place.
    double restingX() const;
    double restingY() const;
    double correctionX() const;
    double correctionY() const;

    platform::Stage* stage_ = nullptr;
    std::shared_ptr<platform::Sprite> holder_;
    std::shared_ptr<platform::Sprite> target_;
    platform::Rect masker_;
    std::string align_ = ALIGN_TOP;
    bool allowX_ = false;
    bool allowY_ = true;
    double velocityX_ = 0;
    double velocityY_ = 0;
    bool pressed_ = false;
    bool moved_ = false;
    platform::Point pressPoint_;
    platform::Point lastPoint_;
    platform::Point pressTarget_;
    platform::Handle downHandler_;
    platform::Handle frameMark_;
    platform::Handle frameHandler_;
    platform::Handle upHandler_;
    platform::Handle moveHandler_;
};

}  // namespace tantrum
