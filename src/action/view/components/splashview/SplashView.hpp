#pragma once
// The splash screen, shown while the artwork is prepared at start-up.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/AbstractView.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

/// Background, content and footer pictures (the first three prepared bitmaps, used
/// themselves); it takes no pointer input at all.
class SplashView : public AbstractView {
  public:
    static constexpr const char* NAME = "SplashView";
    static constexpr const char* SHOW = names::SPLASH_VIEW_SHOW;
    static constexpr const char* HIDE = names::SPLASH_VIEW_HIDE;

    static constexpr const char* BACK = "SplashViewBack";
    static constexpr const char* CONTENT = "SplashViewContent";
    static constexpr const char* FOOTER = "SplashViewFooter";
    /// How far the content sits above the middle, as a share of the stage height.
    static constexpr double CONTENT_LIFT = 0.1;
    /// The footer's gap to the bottom edge, as a share of the stage height.
    static constexpr double FOOTER_GAP = 0.06;

    /// The single splash screen of the run.
    static std::shared_ptr<SplashView> getInstance();

    /// Content centred a little above the middle, footer centred near the bottom, the
    /// background stretched to the stage height.
    void resize() override;
    /// The same places for any three pictures on a stage of `w` x `h` (any may be null).
    static void place(platform::Bitmap* back, platform::Bitmap* content, platform::Bitmap* footer,
                      double w, double h);

    const std::shared_ptr<platform::Bitmap>& back() const { return back_; }
    const std::shared_ptr<platform::Bitmap>& content() const { return content_; }
    const std::shared_ptr<platform::Bitmap>& footer() const { return footer_; }

  protected:
    void construct() override;

  private:
    std::shared_ptr<platform::Bitmap> back_;
    std::shared_ptr<platform::Bitmap> content_;
    std::shared_ptr<platform::Bitmap> footer_;
};

}  // namespace tantrum
