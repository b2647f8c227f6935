/*
 * Folds save requests into one running copy and at most one follow-up.
 */
#include "platform/web/SyncQueue.hpp"

namespace platform {

bool SyncQueue::request() {
    if (busy_) {
        pending_ = true;
        return false;
    }
    busy_ = true;
    return true;
}

SyncQueue::After SyncQueue::finished(bool ok) {
    After after;
    after.report = !ok && !failing_;
    failing_ = !ok;
    after.startAnother = pending_;
    pending_ = false;
    // Stays busy when another copy is due, so the caller starts that copy without calling
    // request() again.
    busy_ = after.startAnother;
    return after;
}

}  // namespace platform
