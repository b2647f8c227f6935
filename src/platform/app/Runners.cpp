#include "platform/app/Runners.hpp"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/ScriptRunner.hpp"
#include "platform/app/WindowRunner.hpp"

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

}  // namespace

int runWindow(const RunOptions& options, const Boot& boot) {
    WindowRunner runner(options);
    return runner.run(boot);
}

int runHeadless(const RunOptions& options, const Boot& boot) {
    std::vector<ScriptCommand> commands = readScript(options.script);
    checkShots(commands, options.shotsDir);
    RunOptions seeded = options;
    if (!seeded.seed)
        seeded.seed = Random::clockSeed();
    HeadlessRunner runner(seeded, &std::cout);
    boot(runner.runtime());
    runScript(runner, commands, options.shotsDir);
    return runner.exitStatus();
}

}  // namespace platform
