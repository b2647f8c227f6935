#include "platform/app/Storage.hpp"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "platform/app/DebugLog.hpp"

namespace platform {

namespace {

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

std::filesystem::path Storage::defaultPrivateDir(const std::string& org, const std::string& app) {
    std::unique_ptr<char, SdlFree> path(SDL_GetPrefPath(org.c_str(), app.c_str()));
    if (!path)
        throw std::runtime_error(std::string("there is no private directory for the game: ") +
                                 SDL_GetError());
    return std::filesystem::path(path.get());
}

std::filesystem::path Storage::baseDir() {
    std::unique_ptr<char, SdlFree> path(SDL_GetBasePath());
    if (!path)
        return std::filesystem::current_path();
    return std::filesystem::path(path.get());
}

void SystemStorage::openUrl(const std::string& url) {
    Storage::openUrl(url);
    if (SDL_OpenURL(url.c_str()) != 0)
        std::cerr << "The browser cannot open " << url << ": " << SDL_GetError() << "\n";
}

void HeadlessStorage::openUrl(const std::string& url) {
    Storage::openUrl(url);
    log_.line("Open URL " + url);
}

}  // namespace platform
