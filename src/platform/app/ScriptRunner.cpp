#include "platform/app/ScriptRunner.hpp"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <sstream>

#include "platform/Errors.hpp"
#include "platform/app/HeadlessRunner.hpp"

namespace platform {

namespace {

/// What a verb takes after it.
enum class Args { None, Numbers, Word };

struct VerbSpec {
    Args args;
    std::size_t count;     // numbers taken (Numbers)
    const char* usage;     // the expected form, for error messages
    int nonNegative = -1;  // index of a number that must not be negative
};

const std::map<std::string, VerbSpec>& verbs() {
    static const std::map<std::string, VerbSpec> table = {
        {"wait", {Args::Numbers, 1, "wait MS", 0}},
        {"down", {Args::Numbers, 2, "down X Y"}},
        {"move", {Args::Numbers, 2, "move X Y"}},
        {"up", {Args::Numbers, 2, "up X Y"}},
        {"tap", {Args::Numbers, 2, "tap X Y"}},
        {"drag", {Args::Numbers, 5, "drag X1 Y1 X2 Y2 MS", 4}},
        {"swipe", {Args::Word, 0, "swipe left|right"}},
        {"key", {Args::Word, 0, "key NAME"}},
        {"tilt", {Args::Numbers, 3, "tilt X Y Z"}},
        {"deactivate", {Args::None, 0, "deactivate"}},
        {"activate", {Args::None, 0, "activate"}},
        {"exit-request", {Args::None, 0, "exit-request"}},
        {"shot", {Args::Word, 0, "shot NAME"}},
    };
    return table;
}

std::optional<double> parseNumber(const std::string& word) {
    double v = 0;
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool plainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.')
        return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

void checkWord(const ScriptCommand& c) {
    if (c.verb == "swipe" && c.word != "left" && c.word != "right")
        throw ScriptError(c.line, "swipe goes left or right, not \"" + c.word + "\"");
    if (c.verb == "shot" && !plainFileName(c.word))
        throw ScriptError(c.line, "the shot name \"" + c.word +
                                      "\" must be a plain file name of letters, digits, '_', "
                                      "'.' and '-' that does not start with a dot");
}

ScriptCommand parseLine(int number, const std::vector<std::string>& words) {
    ScriptCommand c;
    c.line = number;
    c.verb = words[0];
    auto it = verbs().find(c.verb);
    if (it == verbs().end())
        throw ScriptError(number, "unknown command \"" + c.verb + "\"");
    const VerbSpec& spec = it->second;
    std::size_t wanted = spec.args == Args::Numbers ? spec.count : spec.args == Args::Word ? 1 : 0;
    if (words.size() - 1 != wanted)
        throw ScriptError(number, std::string("expected \"") + spec.usage + "\"");
    if (spec.args == Args::Word) {
        c.word = words[1];
        checkWord(c);
        return c;
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        auto v = parseNumber(words[i]);
        if (!v)
            throw ScriptError(
                number, "\"" + words[i] + "\" is not a number (expected \"" + spec.usage + "\")");
        if (static_cast<int>(i - 1) == spec.nonNegative && *v < 0)
            throw ScriptError(number, c.verb + " cannot take a negative time");
        c.numbers.push_back(*v);
    }
    return c;
}

void runCommand(HeadlessRunner& r, const ScriptCommand& c, const std::filesystem::path& shots) {
    const auto& n = c.numbers;
    if (c.verb == "wait")
        r.advance(n[0]);
    else if (c.verb == "down")
        r.down(n[0], n[1]);
    else if (c.verb == "move")
        r.move(n[0], n[1]);
    else if (c.verb == "up")
        r.up(n[0], n[1]);
    else if (c.verb == "tap")
        r.tap(n[0], n[1]);
    else if (c.verb == "drag")
        r.drag(n[0], n[1], n[2], n[3], n[4]);
    else if (c.verb == "swipe")
        r.swipe(c.word == "left" ? -1 : 1);
    else if (c.verb == "key")
        r.key(c.word);
    else if (c.verb == "tilt")
        r.tilt(n[0], n[1], n[2]);
    else if (c.verb == "deactivate")
        r.deactivate();
    else if (c.verb == "activate")
        r.activate();
    else if (c.verb == "exit-request")
        r.exitRequest();
    else if (c.verb == "shot")
        r.shot(shots / (c.word + ".png"));
}

}  // namespace

std::vector<ScriptCommand> parseScript(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        std::vector<std::string> parts;
        for (std::string w; words >> w;)
            parts.push_back(w);
        if (!parts.empty())
            commands.push_back(parseLine(number, parts));
    }
    if (in.bad())
        throw std::runtime_error("the script cannot be read");
    return commands;
}

void checkShots(const std::vector<ScriptCommand>& commands,
                const std::optional<std::filesystem::path>& shotsDir) {
    if (shotsDir)
        return;
    for (const auto& c : commands)
        if (c.verb == "shot")
            throw ScriptError(c.line, "shot needs a directory for its pictures (--shots DIR)");
}

void runScript(HeadlessRunner& runner, const std::vector<ScriptCommand>& commands,
               const std::optional<std::filesystem::path>& shotsDir) {
    checkShots(commands, shotsDir);
    if (shotsDir)
        std::filesystem::create_directories(*shotsDir);
    for (const auto& c : commands) {
        if (runner.exited())
            return;
        runCommand(runner, c, shotsDir.value_or(std::filesystem::path()));
    }
}

}  // namespace platform
