#include "platform/app/Runners.hpp"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/ScriptRunner.hpp"
#include "platform/app/StopSignals.hpp"
#include "platform/app/WindowRunner.hpp"
#include "platform/audio/FakeAudio.hpp"

namespace platform {

namespace {

std::vector<ScriptCommand> readScript(const std::optional<std::filesystem::path>& script) {
    if (!script)
        return {};
    if (*script == "-")
        return parseScript(std::cin);
    std::ifstream in(*script);
    if (!in)
        throw std::runtime_error("the script " + script->string() + " cannot be read");
    return parseScript(in);
}

/// Runs the teardown when it goes. Declared after the runner, it goes before the runner's
/// services do, however the run ends.
class TeardownGuard {
  public:
    explicit TeardownGuard(const Teardown& teardown) : teardown_(teardown) {}
    ~TeardownGuard() {
        // The default argument is an empty function; calling it would throw out of a destructor
        // and end the program.
        if (teardown_)
            teardown_();
    }
    TeardownGuard(const TeardownGuard&) = delete;
    TeardownGuard& operator=(const TeardownGuard&) = delete;

  private:
    // Held by reference, so the function must outlive the guard; both callers pass their own
    // parameter.
    const Teardown& teardown_;
};

}  // namespace

int runWindow(const RunOptions& options, const Boot& boot, const Teardown& teardown) {
    WindowRunner runner(options);
    TeardownGuard end(teardown);
    return runner.run(boot);
}

namespace {

int playHeadless(const RunOptions& options, const std::vector<ScriptCommand>& commands,
                 const Boot& boot, const Teardown& teardown) {
    RunOptions seeded = options;
    if (!seeded.seed)
        seeded.seed = Random::clockSeed();
    HeadlessRunner runner(seeded, &std::cout);
    runner.audio().setKeepHistory(false);  // nobody reads the calls of a run from the shell
    TeardownGuard end(teardown);
    boot(runner.runtime());
    runScript(runner, commands, options.shotsDir);
    return runner.exitStatus();
}

}  // namespace

int runHeadless(const RunOptions& options, const Boot& boot, const Teardown& teardown) {
    std::vector<ScriptCommand> commands = readScript(options.script);
    checkShots(commands, options.shotsDir);
    StopSignals signals;
    const int status = playHeadless(options, commands, boot, teardown);
    // The run and its temporary directory are gone: a stop signal may now end the process.
    signals.reraise();
    return status;
}

}  // namespace platform
