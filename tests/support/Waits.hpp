#pragma once
// How long the tests wait to reach a screen, taken from the game's own timings: the
// start-up's pauses up to the timed switch to the main menu, and a screen slide. Only
// for reaching a moment; a value a test checks is written into the test.

#include "action/model/BitmapProxy.hpp"
#include "action/view/ApplicationMediator.hpp"
#include "action/view/components/abstract/AbstractView.hpp"

namespace tantrum::testing::waits {

/// One frame at 30 frames per second.
inline constexpr double FRAME_MS = 1000.0 / 30;
/// From a run's start to the switch to the main menu: the delay before the splash
/// bitmaps, the splash's pause, the end of the preparation and the launch delay.
inline constexpr double MENU_SWITCH_MS =
    BitmapProxy::START_DELAY_MS + BitmapProxy::SPLASH_PAUSE_MS + BitmapProxy::FINISH_DELAY_MS +
    ApplicationMediator::LUNCH_DELAY_MS;
/// A screen slide and a little more than a frame, so that the slide has surely ended.
inline constexpr double SLIDE_MS = AbstractView::SLIDE_MS + 50;
/// From a run's start until the main menu has slid in and takes presses.
inline constexpr double TO_MENU_MS = MENU_SWITCH_MS + SLIDE_MS;

}  // namespace tantrum::testing::waits
