// The command line: reads the flags, picks the window or the headless runner (in a web
// page, the web runner; the page turns its address into the flags) and the scene to boot,
// and turns errors into exit statuses.

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/model/SqlProxy.hpp"
#include "platform/Errors.hpp"
#include "platform/app/RunOptions.hpp"
#include "platform/app/Runners.hpp"
#include "platform/app/Storage.hpp"
#include "platform/check/PlatformCheckScene.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebRunner.hpp"
#endif

namespace {

constexpr int EXIT_ERROR = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_ASSET = 3;
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

#ifndef TANTRUM_VERSION
#define TANTRUM_VERSION "unknown"
#endif

/// The per-user directory that keeps the saved state, and where versions before 1.0.1 kept
/// it (a folder of the same name inside it).
constexpr const char* APPLICATION = "tantrum";
constexpr const char* FORMER_DIR = "tantrum";
/// The window's icon, among the assets.
constexpr const char* ICON_FILE = "icon.png";

/// What --help shows after the flags: the desktop's controls and where the save lives.
std::string helpFooter() {
    std::filesystem::path dir = platform::Storage::defaultPrivateDirName(APPLICATION);
    std::string save = dir.empty() ? std::string("the system's per-user data directory")
                                   : (dir / tantrum::SqlProxy::DATABASE_FILE).string();
    return "\nControls in the window:\n"
           "  mouse button, touch    the finger: press, drag and release\n"
           "  Escape, Backspace      back: to the main menu, then the exit dialog\n"
           "  Left, Right (held)     tilt the dungeon (when there is no tilt sensor)\n"
           "  F11                    fullscreen and back\n"
           "  closing the window     saves and exits\n"
           "\nThe game is saved when it exits, in\n  " +
           save + "\n(with --data-dir DIR, in DIR instead).\n";
}

/// Parses "WxH"; false when it is not two whole numbers in range.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto a = std::from_chars(begin, begin + x, w);
    auto b = std::from_chars(begin + x + 1, end, h);
    return a.ec == std::errc() && a.ptr == begin + x && b.ec == std::errc() && b.ptr == end &&
           w >= MIN_SIDE && w <= MAX_SIDE && h >= MIN_SIDE && h <= MAX_SIDE;
}

/// What the command line asked for.
struct CommandLine {
    platform::RunOptions options;
    bool headless = false;
    bool platformCheck = false;
};

/// Parses a whole seed; nothing when the text is not a number from 0 to UINT64_MAX.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, seed);
    if (text.empty() || ec != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

/// Declares every flag on `app`, writing straight into `cl`.
void declareFlags(CLI::App& app, CommandLine& cl) {
    platform::RunOptions& o = cl.options;
    app.add_option_function<std::string>(
           "--size",
           [&o](const std::string& text) {
               if (!parseSize(text, o.width, o.height))
                   throw CLI::ValidationError(
                       "--size", "the stage size must be WIDTHxHEIGHT in pixels, each from " +
                                     std::to_string(MIN_SIDE) + " to " + std::to_string(MAX_SIDE) +
                                     ", such as 400x640");
           },
           "Stage size in pixels, such as 400x640")
        ->type_name("WxH");
    app.add_option("--data-dir", o.dataDir, "Private directory for the saved state")
        ->type_name("DIR");
    app.add_option("--assets", o.assetDir, "Directory of bitmaps/, atlases/ and sounds/")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--seed",
           [&o](const std::string& text) {
               o.seed = parseSeed(text);
               if (!o.seed)
                   throw CLI::ValidationError(
                       "--seed",
                       "the seed must be a whole number from 0 to " + std::to_string(UINT64_MAX));
           },
           "Seed of the random source (default: the clock)")
        ->type_name("N");
    app.add_flag("--log-time", o.logTime, "Prefix debug lines with the milliseconds since start");
    app.add_flag("--log-bodies", o.logBodies,
                 "Add each notification's body to its debug line as compact JSON");
    app.add_flag("--quiet", o.quiet, "Write no debug log");
    auto* fullscreen = app.add_flag("--fullscreen", o.fullscreen,
                                    "Start fullscreen (F11 switches back and forth)");
    auto* headless = app.add_flag("--headless", cl.headless, "Run on virtual time without a window")
                         ->excludes(fullscreen);
    app.add_option("--script", o.script, "Headless script to run ('-' reads standard input)")
        ->type_name("FILE|-")
        ->needs(headless)
        ->check([](const std::string& path) {
            return path == "-" ? std::string() : CLI::ExistingFile(path);
        });
    app.add_option("--shots", o.shotsDir, "Directory for the headless screenshots")
        ->type_name("DIR")
        ->needs(headless);
    app.add_flag("--platform-check", cl.platformCheck, "Show the platform check scene");
}

/// The assets beside the executable (a build tree), else those of an installed game
/// (share/games/tantrum beside its games/, or share/tantrum beside a bin/); the first when
/// none is there, so the error names it.
std::filesystem::path defaultAssetDir() {
    const std::filesystem::path base = platform::Storage::baseDir();
    const std::filesystem::path beside = base / "assets";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec))
        return beside;
    for (const char* installed : {"share/games/tantrum", "share/tantrum"}) {
        std::filesystem::path dir = (base / ".." / installed).lexically_normal();
        if (std::filesystem::is_directory(dir, ec))
            return dir;
    }
    return beside;
}

/// The first argument that gives a value to a flag that takes none ("--quiet=yes"), which
/// the parser would otherwise read as on or off.
std::optional<std::string> flagWithValue(const CLI::App& app, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        const auto equals = arg.find('=');
        if (arg.rfind("--", 0) != 0 || equals == std::string::npos)
            continue;
        const CLI::Option* option = app.get_option_no_throw(arg.substr(0, equals));
        if (option && option->get_expected_max() == 0)
            return arg;
    }
    return std::nullopt;
}

/// Parses argv into `cl`; returns an exit status when the run should not go ahead.
std::optional<int> parse(int argc, char** argv, CommandLine& cl) {
    CLI::App app("A portrait stress-relief game.", "tantrum");
    app.set_version_flag("--version", std::string("tantrum ") + TANTRUM_VERSION,
                         "Print the version and exit");
    app.footer(helpFooter);
    declareFlags(app, cl);
    if (const auto arg = flagWithValue(app, argc, argv)) {
        std::cerr << arg->substr(0, arg->find('=')) << " takes no value, yet was given one: \""
                  << *arg << "\"\n";
        return EXIT_USAGE;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << e.what() << "\n";
        return EXIT_USAGE;
    }
    if (cl.options.assetDir.empty())
        cl.options.assetDir = defaultAssetDir();
    cl.options.identity = {"Tantrum", APPLICATION, FORMER_DIR, cl.options.assetDir / ICON_FILE};
    return std::nullopt;
}

/// Runs the chosen scene and turns its errors into exit statuses.
int runScene(const CommandLine& cl) {
    const platform::Boot boot = cl.platformCheck ? platform::Boot(platform::bootPlatformCheck)
                                                 : platform::Boot(tantrum::Main::boot);
    // The game's services and screens go at the end of the run, in order, while the
    // runtime they hold on to still exists.
    const platform::Teardown teardown = tantrum::ApplicationFacade::resetInstances;
    try {
#ifdef __EMSCRIPTEN__
        // A page: the browser's main loop plays on after main() has returned.
        platform::runWeb(cl.options, boot, teardown);
        return 0;
#else
        return cl.headless ? platform::runHeadless(cl.options, boot, teardown)
                           : platform::runWindow(cl.options, boot, teardown);
#endif
    } catch (const platform::ScriptError& e) {
        std::cerr << e.what() << "\n";
        return EXIT_USAGE;
    } catch (const platform::AssetError& e) {
        std::cerr << e.what() << "\n";
        return EXIT_ASSET;
    } catch (const std::bad_alloc&) {
        std::cerr << "Tantrum stopped: it ran out of memory.\n";
        return EXIT_ERROR;
    } catch (const std::exception& e) {
        std::cerr << "Tantrum stopped: " << e.what() << ".\n";
        return EXIT_ERROR;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    if (auto status = parse(argc, argv, cl))
        return *status;
    return runScene(cl);
}
