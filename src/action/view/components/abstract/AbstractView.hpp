#pragma once
// The base of every screen: built on its first addition to the display tree, shown and
// hidden with a horizontal slide, and reacting to input only between its slides.

#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
class Stage;
}

namespace tantrum {

/// A screen. Its controller hands it the prepared-bitmap list, adds it to the entry object
/// (which builds it: `construct` runs once) and calls show and hide with a slide
/// direction. Whatever a screen subscribes in `addListeners` lives from the end of its
/// slide-in to the start of its next slide.
class AbstractView : public BuiltOnStage, public GraphicsHolder {
  public:
    /// Milliseconds of a slide.
    static constexpr double SLIDE_MS = 750;
    static constexpr platform::Ease SLIDE_EASE = platform::Ease::CubicInOut;

    AbstractView();

    /// Makes the screen visible, then showStarted and showTransition. A slide still running
    /// is cancelled first and its completion never runs.
    void show(const std::string& transition);
    /// hideStarted, then hideTransition; cancels a running slide the same way. Never changes
    /// the visibility flag.
    void hide(const std::string& transition);
    /// Lays the screen out; screens override it and call it from construct.
    virtual void resize() {}

    /// The container the screen was built in (the entry object), or nullptr before.
    platform::DisplayObjectContainer* main() const { return main_; }
    /// True while a slide runs.
    bool sliding() const;

  protected:
    /// Once, on the first addition to the display tree: build the screen.
    virtual void construct() {}
    /// Start of show, after the screen was made visible. Default: removeListeners.
    virtual void showStarted() { removeListeners(); }
    /// Places the screen (none) or slides it in from the side the direction gives.
    virtual void showTransition(const std::string& transition);
    /// End of the slide-in (at once for "transitionNone"). Default: addListeners.
    virtual void showFinished() { addListeners(); }
    /// Start of hide. Default: removeListeners.
    virtual void hideStarted() { removeListeners(); }
    /// Removes the screen at once (none) or slides it out to the side the direction gives.
    virtual void hideTransition(const std::string& transition);
    /// End of the slide-out (at once for "transitionNone"). Default: leave `main`.
    virtual void hideFinished();
    /// Subscribe to input, timers and frames here.
    virtual void addListeners() {}
    /// Give up what addListeners subscribed.
    virtual void removeListeners() {}

    /// The stage the screen was built on (kept while the screen is out of the tree), or
    /// nullptr before it was built.
    platform::Stage* screenStage() const { return screenStage_; }
    /// Stage width and height in pixels (0 before the screen was built).
    double stageW() const;
    double stageH() const;
    /// Centres `object` on the stage, cut to whole pixels.
    void centreOnStage(platform::DisplayObject& object) const;
    /// Scales `object` to the stage height (its width is left alone).
    void fitStageHeight(platform::DisplayObject& object) const;

  private:
    void build() final;
    void slideTo(double x, void (AbstractView::*finished)());
    void cancelSlide();

    platform::DisplayObjectContainer* main_ = nullptr;
    platform::Stage* screenStage_ = nullptr;
    platform::Handle slide_;
};

}  // namespace tantrum
