/*
 * Both answers follow from the build's target macros; only the core count is read at run time.
 */
#include "platform/app/WorkerThreads.hpp"

#include <algorithm>
#include <thread>

namespace platform {

unsigned workerThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    // hardware_concurrency() may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
#if defined(__EMSCRIPTEN__)
    return std::min(cores, WEB_WORKER_POOL);
#else
    return cores;
#endif
#endif
}

bool mainThreadMayWait() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return true;
#endif
}

}  // namespace platform
