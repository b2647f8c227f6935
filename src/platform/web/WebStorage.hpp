#pragma once
// The private storage of a web page: a folder in memory copied to the browser's IndexedDB.

#include "platform/app/Storage.hpp"
#include "platform/web/SyncQueue.hpp"

namespace platform::web {

/// The private directory is WEB_SAVE_DIR, which the page mounts on IndexedDB (emscripten's
/// IDBFS) and fills from it before the game starts (web/pre.js). persist() copies it back:
/// every file whole, in one IndexedDB transaction whose requests are all made at once (so
/// a page closed or reloaded right after still sends its save), and a page killed meanwhile
/// keeps the old file or the new one. One copy at a time (SyncQueue); a failed copy (storage full
/// or refused) writes one error line to the console and the game plays on. URLs open in a
/// new browser tab. Lives as long as the page.
class WebStorage : public Storage {
  public:
    static constexpr const char* WEB_SAVE_DIR = "/save";

    WebStorage();
    ~WebStorage() override;
    void openUrl(const std::string& url) override;
    void persist() override;

    /// The copy under way ended (called from the page's callback).
    void synced(bool ok, const std::string& why);

  private:
    void startCopy();
    SyncQueue queue_;
};

}  // namespace platform::web
