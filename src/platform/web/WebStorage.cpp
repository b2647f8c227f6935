#include "platform/web/WebStorage.hpp"

#include <emscripten.h>

#include "platform/web/WebPage.hpp"

namespace {

constexpr int SYNC_TIMEOUT_MS = 5000;

// clang-format off
// emscripten's IDBFS may leave a failed IndexedDB transaction unanswered (an abort, as when
// the storage is full, calls nothing back): a copy that has not answered in time failed.
EM_JS(void, pageSyncToBrowser, (void* storage, int timeoutMs), {
    var answered = false;
    function answer(ok, why) {
        if (answered) return;
        answered = true;
        clearTimeout(timer);
        Module.tantrumSyncWhy = why;
        Module._tantrum_web_synced(storage, ok);
    }
    var timer = setTimeout(function() { answer(0, "the browser did not answer"); }, timeoutMs);
    FS.syncfs(false, function(err) {
        answer(err ? 0 : 1, err ? String(err.message || err.name || err.errno || err) : "");
    });
});
EM_JS(void, pageSyncWhy, (char* out, int size), {
    stringToUTF8(Module.tantrumSyncWhy || "", out, size);
});
EM_JS(void, pageOpenUrl, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

}  // namespace

/// The page's answer to a copy to IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE void tantrum_web_synced(void* storage, int ok) {
    char why[256] = {};
    if (!ok)
        pageSyncWhy(why, sizeof why);
    static_cast<platform::web::WebStorage*>(storage)->synced(ok != 0, why);
}

namespace platform::web {

WebStorage::WebStorage() : Storage(WEB_SAVE_DIR) {}

WebStorage::~WebStorage() = default;

void WebStorage::openUrl(const std::string& url) {
    Storage::openUrl(url);
    pageOpenUrl(url.c_str());
}

void WebStorage::persist() {
    if (queue_.request())
        startCopy();
}

void WebStorage::synced(bool ok, const std::string& why) {
    const SyncQueue::After after = queue_.finished(ok);
    if (after.report)
        consoleError("The game's state could not be kept in the browser's storage (" +
                     (why.empty() ? std::string("refused") : why) +
                     "), so it may be lost when the page closes; play goes on.");
    if (after.startAnother)
        startCopy();
}

void WebStorage::startCopy() {
    pageSyncToBrowser(this, SYNC_TIMEOUT_MS);
}

}  // namespace platform::web
