/*
 * Makes a uniquely named file or directory and deletes it when its owner goes. The C library picks
 * the name and creates the entry in one step, so two processes cannot get the same one. An empty
 * path means nothing is owned, and moving relies on that.
 */
#include "platform/app/TempPath.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// mkdtemp wants these six characters at the very end of the name, mkstemps right before the
// suffix.
constexpr const char* UNIQUE_PART = "XXXXXX";

std::string pattern(const std::string& prefix, const std::string& suffix) {
    return (std::filesystem::temp_directory_path() / (prefix + UNIQUE_PART + suffix)).string();
}

}  // namespace

TempPath TempPath::directory(const std::string& prefix) {
    std::string name = pattern(prefix, "");
    // Overwrites the X's in the string itself, so afterwards `name` is the real path.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(),
                                "a temporary directory cannot be made");
    return TempPath(name);
}

TempPath TempPath::file(const std::string& prefix, const std::string& suffix) {
    std::string name = pattern(prefix, suffix);
    // The suffix length tells mkstemps where the X's end: 4 for ".png".
    int fd = mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "a temporary file cannot be made");
    close(fd);
    return TempPath(name);
}

// exchange leaves the source empty for certain, so its destructor does not delete what has moved
// here.
TempPath::TempPath(TempPath&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempPath& TempPath::operator=(TempPath&& other) noexcept {
    // Without this test, assigning to itself would delete the entry it should keep.
    if (this != &other) {
        remove();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

TempPath::~TempPath() {
    remove();
}

void TempPath::remove() {
    if (path_.empty())
        return;
    std::error_code ignored;
    // The form with an error code does not throw on file system errors, as the destructor and the
    // noexcept move need; a failed removal goes unreported.
    std::filesystem::remove_all(path_, ignored);
    path_.clear();
}

}  // namespace platform
