/*
 * Boots the game on a headless runner and drives it through the application hub. The hub is
 * reached through a static accessor, not through this object, so the static helpers act on
 * whichever game is booted and need `start` first. Starting again tears down the previous run
 * before anything new is built.
 */
#include "support/GameRun.hpp"

#include <algorithm>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/ApplicationMediator.hpp"
#include "platform/display/DisplayObject.hpp"

namespace tantrum::testing {

platform::HeadlessRunner& GameRun::start(const platform::RunOptions& options) {
    stop();
    runner_ = std::make_unique<platform::HeadlessRunner>(options);
    // The recorder is attached before the boot so that the lines logged while booting are kept as
    // well.
    log_ = std::make_unique<platform::test::LogRecorder>(runner_->log());
    Main::boot(runner_->runtime());
    return *runner_;
}

void GameRun::stop() {
    ApplicationFacade::resetInstances();
    log_.reset();
    runner_.reset();
}

std::vector<std::string> GameRun::logFrom(std::size_t from) const {
    const auto& lines = log_->lines();
    // `from` is clamped to the number of lines, so a position past the end gives an empty list.
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

void GameRun::switchTo(const std::string& view) {
    ApplicationFacade::getInstance().publish(ViewEvent::SWITCH_VIEW,
                                             platform::Record{{"view", view}});
}

std::string GameRun::currentView() {
    const auto* controller = dynamic_cast<const ApplicationMediator*>(
        ApplicationFacade::getInstance().findController(ApplicationMediator::NAME));
    // Empty when no controller has that name or it is of another type.
    return controller ? controller->currentView() : std::string();
}

const SqlVO& GameRun::record() {
    return ApplicationFacade::getInstance().findModel<SqlProxy>(SqlProxy::NAME)->sqlVO();
}

platform::Point GameRun::centreOf(const platform::DisplayObject& object) {
    const platform::Rect r = object.boundsIn(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void GameRun::tapOn(const platform::DisplayObject& object) const {
    const platform::Point p = centreOf(object);
    runner_->tap(p.x, p.y);
}

}  // namespace tantrum::testing
