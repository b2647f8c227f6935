#pragma once
// The application controller: start-up, screen switches, the back key, exit and the
// application going to the background and back.

#include <memory>
#include <string>
#include <vector>

#include "action/view/Mediator.hpp"
#include "platform/Handle.hpp"
#include "platform/time/Clock.hpp"

namespace platform {
class DisplayObjectContainer;
class Event;
class Sprite;
struct Runtime;
}  // namespace platform

namespace tantrum {

/// Shows the splash's pictures as soon as their pixels are prepared, under every screen,
/// so that the window's first picture is the splash; the splash screen takes their place
/// when it shows. Shows the splash screen once the first artwork is ready, registers the other
/// screen controllers when all of it is, and slides the main menu in a second later. Every switch
/// hides the other screens and shows the target with one direction from the screen order, then sets
/// the music volume for it. The back key leads to the main menu and, from there, to the exit
/// dialog; it is ignored until all artwork is prepared, so no screen is ever built from an
/// incomplete list. Exit saves, then ends the run 100 ms later.
class ApplicationMediator : public Mediator {
  public:
    static constexpr const char* NAME = "ApplicationMediator";
    static constexpr double LUNCH_DELAY_MS = 1000;
    static constexpr double EXIT_DELAY_MS = 100;
    static constexpr double ACTIVE_FRAME_RATE = 30;
    static constexpr double BACKGROUND_FRAME_RATE = 1;
    /// How often start-up looks whether the splash's pixels are prepared.
    static constexpr double SPLASH_AHEAD_CHECK_MS = 4;

    /// `container` is the entry object, on the stage, that every screen lives in.
    explicit ApplicationMediator(platform::DisplayObjectContainer* container);

    std::vector<std::string> interests() const override;
    void handle(const Notification& note) override;
    void onAttached() override;

    /// The screen name of the last switch (empty before the first).
    const std::string& currentView() const { return currentView_; }

  private:
    void setupKeyControl();
    /// Puts the splash's pictures on the stage once they are prepared (looking again every
    /// SPLASH_AHEAD_CHECK_MS until then).
    void showSplashAhead();
    /// Takes them off again, for the splash screen itself.
    void dropSplashAhead();
    void showView(const std::string& view);
    void hideAllViewsBut(const std::string& view, const std::string& transition);
    void prepareInstances();
    void lunchGame();
    void onBackPressed(platform::Event& e);
    void onExitRequest(platform::Event& e);
    void onExitPressed();
    void doExitNow();
    void onActivate();
    void onDeactivate(const platform::Event& e);
    /// Runs `fn` after `ms` unless this controller is gone by then.
    platform::Handle later(double ms, void (ApplicationMediator::*fn)());

    platform::DisplayObjectContainer* container_;
    platform::Runtime& runtime_;
    std::string currentView_;
    bool artworkReady_ = false;
    platform::Handle lunchTimer_;
    bool exiting_ = false;  ///< saved, the run ends shortly
    platform::Handle exitTimer_;
    std::vector<platform::Handle> appEvents_;
    platform::Handle aheadCheck_;                    ///< looks for the splash's pixels
    std::shared_ptr<platform::Sprite> splashAhead_;  ///< the splash's pictures, before it
};

}  // namespace tantrum
