#include "platform/web/WebStorage.hpp"

#include <emscripten.h>

#include "platform/web/WebPage.hpp"

namespace {

constexpr int SYNC_TIMEOUT_MS = 5000;

// clang-format off
// Every file of the private directory, whole, into IndexedDB in one transaction, its
// requests all made before this returns: a page being closed or reloaded, which runs no
// more callbacks, still has its save go out (the transaction is committed at once where
// the browser can). The entries are IDBFS's own (path, timestamp, mode, contents), so its
// load finds them. Where IDBFS has no database open yet, its own sync does the copy.
// emscripten's IDBFS may also leave a failed transaction unanswered: a copy that has not
// answered in time failed.
EM_JS(void, pageSyncToBrowser, (void* storage, const char* dir, int timeoutMs), {
    var answered = false;
    var timer = 0;
    function answer(ok, why) {
        if (answered) return;
        answered = true;
        clearTimeout(timer);
        Module.tantrumSyncWhy = why;
        Module._tantrum_web_synced(storage, ok);
    }
    function reason(err) {
        return err ? String(err.message || err.name || err.errno || err) : "refused";
    }
    timer = setTimeout(function() { answer(0, "the browser did not answer"); }, timeoutMs);
    var root = UTF8ToString(dir);
    var db = IDBFS.dbs[root];
    if (!db) {
        FS.syncfs(false, function(err) { answer(err ? 0 : 1, err ? reason(err) : ""); });
        return;
    }
    try {
        var tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        var store = tx.objectStore(IDBFS.DB_STORE_NAME);
        FS.readdir(root).forEach(function(name) {
            var path = root + "/" + name;
            var stat = FS.stat(path);
            if (!FS.isFile(stat.mode)) return;
            store.put({ "timestamp": stat.mtime, "mode": stat.mode, "contents": FS.readFile(path) },
                      path);
        });
        tx.oncomplete = function() { answer(1, ""); };
        tx.onabort = function() { answer(0, reason(tx.error)); };
        if (tx.commit) tx.commit();
    } catch (e) {
        answer(0, reason(e));
    }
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
    pageSyncToBrowser(this, WEB_SAVE_DIR, SYNC_TIMEOUT_MS);
}

}  // namespace platform::web
