#pragma once
// The prisoner selection screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

/// Where the player chooses the prisoner; titled "Prisoner". Its controller hands it the
/// stored prisoner before each show.
class CharacterView : public TitledView {
  public:
    static constexpr const char* NAME = "CharacterView";
    static constexpr const char* PREPARE = names::CHARACTER_VIEW_PREPARE;
    static constexpr const char* SHOW = names::CHARACTER_VIEW_SHOW;
    static constexpr const char* HIDE = names::CHARACTER_VIEW_HIDE;
    static constexpr const char* SET_PRISONER = names::CHARACTER_VIEW_SET_PRISONER;

    /// The single selection screen of the run.
    static std::shared_ptr<CharacterView> getInstance();

    CharacterView() : TitledView(NAME) {}

    /// Takes the stored prisoner (0 to 4, -1 for none), just before a show.
    virtual void update(double prisoner) { prisoner_ = prisoner; }
    /// The prisoner last handed over (-1 before any).
    double prisoner() const { return prisoner_; }

  private:
    double prisoner_ = -1;
};

}  // namespace tantrum
