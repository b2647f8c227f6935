#pragma once
// A whole run on virtual time with the recording audio fake: what the headless mode
// and the in-process tests drive with pointer, key, tilt and life-cycle calls.

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "platform/app/RunOptions.hpp"
#include "platform/app/Runtime.hpp"

namespace platform {

class FakeAudio;

/// Owns a stage (800 x 1280 unless the options say otherwise), a virtual clock at 30
/// frames per second, tweens, the random source (seed from the options, else 1), a
/// FakeAudio that ends channels after their recordings' lengths on the virtual clock,
/// the application, the accelerometer, storage (the options' data directory, else a
/// fresh temporary one) and the debug log (written to `logOut` unless quiet or nullptr).
/// Every driving call first delivers audio end notices and stops doing anything once
/// the application has exited.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(const RunOptions& options, std::ostream* logOut = nullptr);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Runtime& runtime();
    Stage& stage();
    Clock& clock();
    FakeAudio& audio();
    DebugLog& log();
    Application& app();
    Storage& storage();

    /// Pointer calls at stage pixels, at the current virtual time.
    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);
    /// down and up at the same point and time.
    void tap(double x, double y);
    /// down at (x1, y1), one move per frame towards (x2, y2) over `ms`, up at (x2, y2).
    void drag(double x1, double y1, double x2, double y2, double ms);
    /// A quick horizontal drag across the middle of the stage that the swipe recogniser
    /// takes as a swipe: direction -1 towards the left, +1 towards the right.
    void swipe(int direction);
    /// A key-down (KEY_BACK for the back key).
    void key(const std::string& name);
    /// One accelerometer reading in g.
    void tilt(double x, double y, double z);
    void activate();
    void deactivate();
    /// The system's exit request (cancellable by the game).
    void exitRequest();
    /// Runs `ms` of virtual time (stops early once the application exited).
    void advance(double ms);
    /// Draws the stage with the software renderer (again only when it changed since the
    /// last shot) and writes a PNG.
    void shot(const std::filesystem::path& file);

    bool exited() const;
    /// The exit status once exited, else 0.
    int exitStatus() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
