/*
 * Turns a script into commands and plays them on a HeadlessRunner. parseScript splits the stream
 * into lines and words, and parseLine checks each command against the table in verbs(), so a
 * mistake on the last line is reported before any command runs. The checked ScriptCommand values
 * then go to runScript, which hands them one by one to runCommand. Errors carry the line number
 * and quote the script's own text through shown(), which keeps control bytes out of the message.
 */
#include "platform/app/ScriptRunner.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/Errors.hpp"
#include "platform/app/HeadlessRunner.hpp"

namespace platform {

namespace {

/// The longest wait or drag: an hour of virtual time (longer ones are typing mistakes
/// that would keep a run busy for ages).
constexpr double MAX_SCRIPT_MS = 3'600'000;
constexpr const char* UTF8_BOM = "\xEF\xBB\xBF";

/// The most characters of a script's text an error message shows.
constexpr std::size_t MAX_SHOWN_CHARACTERS = 40;

/// The length of the UTF-8 sequence starting at `text[i]` when it is a whole, printable
/// character (no C1 control), else 0.
std::size_t printableSequence(const std::string& text, std::size_t i) {
    // Plain char may be signed, and bytes from 0x80 up would then be negative and fail every
    // comparison below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // Continuation bytes (0x80 to 0xBF) and the leads 0xC0 and 0xC1, which could only start
    // overlong forms, get 0. Leads from 0xF5 up fall into the 3 branch and are turned away by the
    // next check.
    const std::size_t length = lead >= 0xF0 && lead < 0xF5   ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                                                             : 0;
    // The length check must come before the loop, which reads up to length - 1 bytes past the
    // lead.
    if (length == 0 || lead >= 0xF5 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    // C1 controls are U+0080 to U+009F, encoded as C2 80 to C2 9F: C2 85 yields 0, while C2 A0
    // yields 2.
    const bool c1Control = lead == 0xC2 && byte(i + 1) < 0xA0;
    return c1Control ? 0 : length;
}

/// A byte as \xHH.
std::string escaped(unsigned char byte) {
    constexpr const char* HEX = "0123456789abcdef";
    return {'\\', 'x', HEX[byte >> 4], HEX[byte & 0xF]};
}

/// Script text as an error message shows it: in double quotes, control bytes and bytes
/// that are no printable UTF-8 escaped (\xHH, and \\ and \" for those two), cut after
/// MAX_SHOWN_CHARACTERS characters with the full length said.
std::string shown(const std::string& text) {
    std::string out = "\"";
    std::size_t characters = 0, i = 0;
    // `i` counts bytes and `characters` counts what is shown, so a three-byte character or a
    // four-letter escape uses up one of the 40.
    for (; i < text.size() && characters < MAX_SHOWN_CHARACTERS; ++characters) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\' || byte == '"') {
            out.append({'\\', text[i]});
            ++i;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out.push_back(text[i]);
            ++i;
        } else if (const std::size_t length = printableSequence(text, i)) {
            out.append(text, i, length);
            i += length;
        } else {
            // Only one byte is consumed, so after a broken sequence the next byte is tried afresh
            // as a possible start.
            out.append(escaped(byte));
            ++i;
        }
    }
    out.push_back('"');
    // Bytes are left over only when the limit ended the loop: 41 letters show 40 and then "(cut;
    // 41 bytes in all)".
    if (i < text.size())
        out.append(" (cut; " + std::to_string(text.size()) + " bytes in all)");
    return out;
}

/// What a verb takes after it.
enum class Args { None, Numbers, Word };

struct VerbForm {
    Args args;
    std::size_t count;   // numbers taken (Numbers)
    const char* usage;   // the expected form, for error messages
    // The default -1 equals no index, so verbs without a time skip the range check in parseLine.
    int timeIndex = -1;  // index of the number that is a time in ms
};

// Each verb here needs its branch in runCommand, which silently does nothing for a verb it does
// not know, and its count must cover the numbers that branch reads.
const std::map<std::string, VerbForm>& verbs() {
    static const std::map<std::string, VerbForm> table = {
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

// The whole word must be a finite number: "1e3" gives 1000, while "12ms" (stops early), "nan" and
// "inf" give nothing.
std::optional<double> parseNumber(const std::string& word) {
    double v = 0;
    const char* end = word.data() + word.size();
#ifdef __EMSCRIPTEN__
    // The web build's C++ library has no floating-point from_chars; same words accepted
    // but for a leading '+' or a hexadecimal number.
    char* stop = nullptr;
    v = std::strtod(word.c_str(), &stop);
    const bool whole = !word.empty() && stop == end && word.front() != '+' &&
                       word.find_first_of("xX") == std::string::npos;
    if (!whole || !std::isfinite(v))
        return std::nullopt;
#else
    auto [p, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v))
        return std::nullopt;
#endif
    return v;
}

// With no slash allowed and no leading dot, a name can neither leave the shots directory nor be
// "..".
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

// Only swipe and shot words are checked; a key name is passed on as written.
void checkWord(const ScriptCommand& c) {
    if (c.verb == "swipe" && c.word != "left" && c.word != "right")
        throw ScriptError(c.line, "swipe goes left or right, not " + shown(c.word));
    if (c.verb == "shot" && !plainFileName(c.word))
        throw ScriptError(c.line, "the shot name " + shown(c.word) +
                                      " must be a plain file name of letters, digits, '_', "
                                      "'.' and '-' that does not start with a dot");
}

// `words` must hold at least the verb; parseScript skips lines that have none.
ScriptCommand parseLine(int number, const std::vector<std::string>& words) {
    ScriptCommand c;
    c.line = number;
    c.verb = words[0];
    auto it = verbs().find(c.verb);
    if (it == verbs().end())
        throw ScriptError(number, "unknown command " + shown(c.verb));
    const VerbForm& form = it->second;
    std::size_t wanted = form.args == Args::Numbers ? form.count : form.args == Args::Word ? 1 : 0;
    if (words.size() - 1 != wanted)
        throw ScriptError(number, std::string("expected \"") + form.usage + "\"");
    if (form.args == Args::Word) {
        c.word = words[1];
        checkWord(c);
        return c;
    }
    // A verb without arguments also gets here, but has no words left to loop over.
    for (std::size_t i = 1; i < words.size(); ++i) {
        auto v = parseNumber(words[i]);
        if (!v)
            throw ScriptError(
                number, shown(words[i]) + " is not a number (expected \"" + form.usage + "\")");
        // words[0] is the verb, so number k sits in words[k + 1]: the time of a drag, index 4, is
        // words[5].
        if (static_cast<int>(i - 1) == form.timeIndex && (*v < 0 || *v > MAX_SCRIPT_MS))
            throw ScriptError(number, c.verb + " takes a time from 0 to " +
                                          std::to_string(static_cast<long>(MAX_SCRIPT_MS)) +
                                          " ms (an hour), not " + shown(words[i]));
        c.numbers.push_back(*v);
    }
    return c;
}

// The numbers are indexed without a bounds check, relying on parseLine having matched their count
// to the verb.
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

// Blank and comment lines yield no command but still count, so a reported line number matches the
// one in an editor.
std::vector<ScriptCommand> parseScript(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Editors may start a UTF-8 text with a byte-order mark: it is no part of a command.
        if (number == 1 && text.rfind(UTF8_BOM, 0) == 0)
            text.erase(0, std::string_view(UTF8_BOM).size());
        // Without a '#', find returns npos and substr keeps the whole line. A '#' inside a word
        // cuts too: "shot a#b" becomes "shot a".
        text = text.substr(0, text.find('#'));
        // Splitting on whitespace also drops the carriage return that a CRLF line keeps after
        // getline.
        std::istringstream words(text);
        std::vector<std::string> parts;
        for (std::string w; words >> w;)
            parts.push_back(w);
        if (!parts.empty())
            commands.push_back(parseLine(number, parts));
    }
    // getline stops the loop at the end of the text and on a read error alike; only badbit tells
    // them apart, and without this check a partly read script would run as if complete.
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
    // Checked before the directory is made and any command runs, so a direct caller of runScript
    // gets the same early error.
    checkShots(commands, shotsDir);
    if (shotsDir)
        std::filesystem::create_directories(*shotsDir);
    for (const auto& c : commands) {
        // Asked before each command, so an exit caused by one command, or already made before the
        // first, keeps the rest from reaching the runner.
        if (runner.exited())
            return;
        // The empty path stands in only for scripts without shots, as checkShots has thrown for
        // the others.
        runCommand(runner, c, shotsDir.value_or(std::filesystem::path()));
    }
}

}  // namespace platform
