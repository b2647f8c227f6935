#pragma once
// A screen with a background picture and a top bar titled after the screen.

#include <memory>
#include <string>

#include "action/view/components/abstract/AbstractView.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class TopBar;

/// Builds, in this order, the background, the top bar at the top left (title from
/// Titles for the screen's NAME), the screen's content, then lays itself out. The top
/// bar is active exactly between the end of a slide-in and the start of the next slide.
class TitledView : public AbstractView {
  public:
    /// The background picture, or nullptr before the screen is built.
    const std::shared_ptr<platform::Bitmap>& back() const { return back_; }
    /// The top bar, or nullptr before the screen is built.
    const std::shared_ptr<TopBar>& topBar() const { return topBar_; }
    /// Default layout: the background stretched to the stage height.
    void resize() override;

  protected:
    /// `screenName` is the screen's NAME, which picks its title.
    explicit TitledView(std::string screenName);

    void construct() override;
    /// Activates the top bar; screens that override it call it too.
    void addListeners() override;
    /// Deactivates the top bar; screens that override it call it too.
    void removeListeners() override;

    /// The background to show. Default: a copy of the splash background, which the titled
    /// screens share.
    virtual std::shared_ptr<platform::Bitmap> makeBackground();
    /// Adds the screen's own content above the top bar. Empty by default.
    virtual void buildContent() {}

  private:
    std::string screenName_;
    std::shared_ptr<platform::Bitmap> back_;
    std::shared_ptr<TopBar> topBar_;
};

}  // namespace tantrum
