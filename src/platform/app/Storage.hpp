#pragma once
// The application's private storage directory and the system browser.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class DebugLog;

/// Where the game keeps its files, and how it opens a web page.
class Storage {
  public:
    /// `privateDir` must exist or be creatable; it is created on first use.
    explicit Storage(std::filesystem::path privateDir) : dir_(std::move(privateDir)) {}
    virtual ~Storage() = default;
    /// The private directory (created if missing).
    std::filesystem::path privateDir() const;
    /// Opens `url` in the system browser (headless runs only record it).
    virtual void openUrl(const std::string& url);
    /// Called once the game has written its files: makes them last where the private
    /// directory is only a copy held in memory (a web page's, kept in the browser's
    /// storage). Files on a disk last already, so this does nothing by default.
    virtual void persist() {}
    /// Every URL asked for so far, in order.
    const std::vector<std::string>& openedUrls() const { return urls_; }
    /// The platform's default private directory for an application (SDL's pref path with no
    /// organisation: $XDG_DATA_HOME/<app>/ on Linux), created if missing. Throws
    /// std::runtime_error when the platform has none.
    static std::filesystem::path defaultPrivateDir(const std::string& app);
    /// Where defaultPrivateDir is, without creating anything: on Linux and the BSDs
    /// $XDG_DATA_HOME/<app>/, else ~/.local/share/<app>/; elsewhere the pref path itself.
    /// Empty when it cannot be told.
    static std::filesystem::path defaultPrivateDirName(const std::string& app);
    /// Moves every entry of `formerDir` (an earlier version's private directory) into
    /// `privateDir`, the database last so a journal never arrives after it; an entry whose
    /// name `privateDir` already holds stays where it is, and one line on standard error
    /// says so. The emptied former directory goes. Nothing happens when `formerDir` does not
    /// exist. Never throws; a move that fails leaves the entry in place and says so.
    static void adoptFormerDir(const std::filesystem::path& formerDir,
                               const std::filesystem::path& privateDir);
    /// The directory holding the running executable (the working directory when unknown).
    static std::filesystem::path baseDir();

  protected:
    std::vector<std::string> urls_;

  private:
    std::filesystem::path dir_;
};

/// Storage whose openUrl really opens the system browser (window runs).
class SystemStorage : public Storage {
  public:
    using Storage::Storage;
    void openUrl(const std::string& url) override;
};

/// Storage of a headless run: no browser opens; each URL asked for is written to the debug
/// log as one line "Open URL <address>", so scripts can check the link.
class HeadlessStorage : public Storage {
  public:
    /// `log` must outlive the storage.
    HeadlessStorage(std::filesystem::path privateDir, DebugLog& log)
        : Storage(std::move(privateDir)), log_(log) {}
    void openUrl(const std::string& url) override;

  private:
    DebugLog& log_;
};

}  // namespace platform
