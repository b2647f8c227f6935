#pragma once
// Errors that leave the platform layer. main() turns them into exit statuses.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

/// An asset file is missing or cannot be decoded. Exit status 3; the message names the file.
class AssetError : public std::runtime_error {
  public:
    AssetError(const std::filesystem::path& file, const std::string& why)
        : std::runtime_error("Asset " + file.string() + " " + why + "."), file_(file) {}
    /// The file at fault.
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
};

/// A bitmap buffer of an impossible size was asked for (zero, negative or too large).
class BitmapSizeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A headless script line is wrong. Exit status 2; the message names the line.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& why)
        : std::runtime_error("Script line " + std::to_string(line) + ": " + why), line_(line) {}
    /// 1-based line number of the faulty line.
    int line() const { return line_; }

  private:
    int line_;
};

}  // namespace platform
