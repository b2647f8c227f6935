#pragma once
// A uniquely named file or directory in the system's temporary directory, removed with
// everything in it when the object goes.

#include <filesystem>
#include <string>

namespace platform {

/// Owns a fresh temporary file or directory. Move-only.
class TempPath {
  public:
    /// A new empty directory named `prefix` plus a unique part. Throws std::system_error.
    static TempPath directory(const std::string& prefix);
    /// A new empty file named `prefix`, a unique part and `suffix`. Throws std::system_error.
    static TempPath file(const std::string& prefix, const std::string& suffix);

    TempPath(TempPath&& other) noexcept;
    TempPath& operator=(TempPath&& other) noexcept;
    TempPath(const TempPath&) = delete;
    TempPath& operator=(const TempPath&) = delete;
    ~TempPath();

    /// Where it is (empty once moved from).
    const std::filesystem::path& path() const { return path_; }

  private:
    explicit TempPath(std::filesystem::path p) : path_(std::move(p)) {}
    void remove();
    std::filesystem::path path_;
};

}  // namespace platform
