#pragma once
// A titled screen showing one scrolling page under its top bar.

#include <memory>
#include <string>

#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

class AbstractScroller;

/// The shape of the help and credits screens: background, top bar, and the page with its
/// top at the bottom of the bar. Every show puts the page back at the top, still; the page
/// scrolls only from the end of a slide-in to the start of the next slide.
class ScrollerView : public TitledView {
  public:
    /// The page (nullptr before the screen is built).
    const std::shared_ptr<AbstractScroller>& content() const { return content_; }

  protected:
    /// `screenName` is the screen's NAME, which picks its title.
    explicit ScrollerView(std::string screenName) : TitledView(std::move(screenName)) {}

    /// The screen's page, not yet in the display tree.
    virtual std::shared_ptr<AbstractScroller> makeContent() = 0;

    void buildContent() override;
    void showStarted() override;
    void addListeners() override;
    void removeListeners() override;

  private:
    std::shared_ptr<AbstractScroller> content_;
};

}  // namespace tantrum
