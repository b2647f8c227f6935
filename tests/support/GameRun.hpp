#pragma once
// The whole game running in-process on a headless runner, for the test fixtures: booted,
// its debug log recorded, torn down in the order the services need.

#include <memory>
#include <string>
#include <vector>

#include "platform/LogRecorder.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Geometry.hpp"

namespace platform {
class DisplayObject;
}

namespace tantrum {
struct SqlVO;
}

namespace tantrum::testing {

/// One run of the game at a time; the fixtures of every test program hold one.
class GameRun {
  public:
    GameRun() = default;
    ~GameRun() { stop(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Ends a run still going (as if killed), then boots the game on a new runner.
    platform::HeadlessRunner& start(const platform::RunOptions& options);
    /// Ends the run without the exit path: the hub and the screens go first, then the log
    /// recorder, then the runner and its services.
    void stop();
    /// The running game's runner (start() first).
    platform::HeadlessRunner& runner() const { return *runner_; }

    /// The debug log lines from `from` on, their number so far and their virtual times.
    std::vector<std::string> logFrom(std::size_t from) const;
    std::size_t logSize() const { return log_->lines().size(); }
    const std::vector<double>& logTimes() const { return log_->times(); }

    /// Publishes "SwitchView" with {view} as a screen's controller would.
    static void switchTo(const std::string& view);
    /// The screen name of the application controller's last switch.
    static std::string currentView();
    /// The state record of the running game.
    static const SqlVO& record();
    /// The middle of `object` where it is on the stage now.
    static platform::Point centreOf(const platform::DisplayObject& object);
    /// Taps the middle of `object`.
    void tapOn(const platform::DisplayObject& object) const;

  private:
    std::unique_ptr<platform::HeadlessRunner> runner_;
    std::unique_ptr<platform::test::LogRecorder> log_;  ///< goes before the runner
};

}  // namespace tantrum::testing
