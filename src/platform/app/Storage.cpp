#include "platform/app/Storage.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "platform/app/DebugLog.hpp"

namespace platform {

namespace {

// SDL allocates the returned paths, so they must go back through SDL_free rather than delete.
struct SdlFree {
    void operator()(char* p) const { SDL_free(p); }
};

/// Makes `dir` and every missing folder above it readable by the user alone (0700), as the
/// system's own per-user folder is; folders that already exist keep their permissions.
void createPrivately(const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.empty() || std::filesystem::is_directory(dir, ec))
        return;
    createPrivately(dir.parent_path());
    if (std::filesystem::create_directory(dir))
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
}

}  // namespace

std::filesystem::path Storage::privateDir() const {
    createPrivately(dir_);
    return dir_;
}

void Storage::openUrl(const std::string& url) {
    urls_.push_back(url);
}

std::filesystem::path Storage::defaultPrivateDir(const std::string& app) {
    std::unique_ptr<char, SdlFree> path(SDL_GetPrefPath("", app.c_str()));
    if (!path)
        throw std::runtime_error(std::string("there is no private directory for the game: ") +
                                 SDL_GetError());
    return std::filesystem::path(path.get());
}

std::filesystem::path Storage::defaultPrivateDirName(const std::string& app) {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // The rule of SDL's pref path on these systems, which creates the directory it names.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data)
        return std::filesystem::path(data) / app / "";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / app / "";
    return {};
#else
    try {
        return defaultPrivateDir(app);
    } catch (const std::runtime_error&) {
        return {};
    }
#endif
}

namespace {

/// Moves one entry of a former directory; false, with a line on standard error, when it stays.
bool adoptEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) {
        std::cerr << "The earlier save " << from << " stays where it is: " << to
                  << " is there already.\n";
        return false;
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
        std::cerr << "The earlier save " << from << " cannot move to " << to << ": " << ec.message()
                  << ".\n";
        return false;
    }
    return true;
}

}  // namespace

void Storage::adoptFormerDir(const std::filesystem::path& formerDir,
                             const std::filesystem::path& privateDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(formerDir, ec))
        return;
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(formerDir, ec))
        entries.push_back(entry.path());
    // A database's journal must never be found without its database or after it: the
    // database moves last, so a start stopped half-way leaves it with its journal.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const auto& p) { return p.extension() != ".db"; });
    std::filesystem::create_directories(privateDir, ec);
    bool all = !ec;
    for (const auto& from : entries)
        all = adoptEntry(from, privateDir / from.filename()) && all;
    if (all)
        std::filesystem::remove(formerDir, ec);
}

std::filesystem::path Storage::baseDir() {
    std::unique_ptr<char, SdlFree> path(SDL_GetBasePath());
    if (!path)
        return std::filesystem::current_path();
    return std::filesystem::path(path.get());
}

void SystemStorage::openUrl(const std::string& url) {
    Storage::openUrl(url);
    // A failure is reported and the game goes on; the address stays in the record.
    if (SDL_OpenURL(url.c_str()) != 0)
        std::cerr << "The browser cannot open " << url << ": " << SDL_GetError() << "\n";
}

void HeadlessStorage::openUrl(const std::string& url) {
    Storage::openUrl(url);
    log_.line("Open URL " + url);
}

}  // namespace platform
