#pragma once
// The prisoner selection screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

class CharacterContent;

/// Where the player chooses the prisoner; titled "Prisoner". Back to front: the shared
/// background, the top bar and the content (the carousel, the question and the buttons).
/// Its controller hands it the stored prisoner before each show.
class CharacterView : public TitledView {
  public:
    static constexpr const char* NAME = "CharacterView";
    static constexpr const char* PREPARE = names::CHARACTER_VIEW_PREPARE;
    static constexpr const char* SHOW = names::CHARACTER_VIEW_SHOW;
    static constexpr const char* HIDE = names::CHARACTER_VIEW_HIDE;
    static constexpr const char* SET_PRISONER = names::CHARACTER_VIEW_SET_PRISONER;

    /// The single selection screen of the run.
    static std::shared_ptr<CharacterView> getInstance();

    CharacterView();
    ~CharacterView() override;

    /// Takes the stored prisoner just before a show: 0 to 4 puts that table on show at once
    /// and selects it; -1 (or any other value) keeps the table on show and goes back to
    /// browsing. Either way the prisoner is published again.
    virtual void update(double prisoner);
    /// The prisoner last handed over (-1 before any).
    double prisoner() const { return prisoner_; }
    /// The content (nullptr before the screen is built).
    const std::shared_ptr<CharacterContent>& content() const { return content_; }

  protected:
    void buildContent() override;
    /// The top bar and the selection buttons act from the end of a slide-in.
    void addListeners() override;
    /// ... and stop at the start of a show or a hide.
    void removeListeners() override;
    /// Stops the input, then any talk of a preview doll ("StopScream").
    void hideStarted() override;

  private:
    double prisoner_ = -1;
    std::shared_ptr<CharacterContent> content_;
};

}  // namespace tantrum
