#pragma once
// The credits screen's scrolling page with its link to the studio's web site.

#include <memory>

#include "action/model/vo/CreditsLink.hpp"
#include "action/view/components/abstract/AbstractScroller.hpp"

namespace tantrum {

/// A scroller whose content is the picture CreditsViewContent with, above it, an invisible
/// link area across the page from 0.45 to 0.53 x stage height below the page's top. A
/// click on the link area (press and release both on it, dragged in between or not)
/// opens the studio's web site through the platform's browser call.
class CreditsContent : public AbstractScroller {
  public:
    static constexpr const char* PICTURE = "CreditsViewContent";
    /// The address the credits picture shows.
    static constexpr const char* SITE_URL = creditslink::SITE_URL;
    /// The link area's top and height, as shares of the stage height.
    static constexpr double LINK_TOP = creditslink::TOP;
    static constexpr double LINK_HEIGHT = creditslink::HEIGHT;

    /// The link area (nullptr before the scroller is built).
    const std::shared_ptr<platform::Sprite>& link() const { return link_; }

  protected:
    void constructTarget() override;

  private:
    void openSite();

    std::shared_ptr<platform::Sprite> link_;
};

}  // namespace tantrum
