#pragma once
// How many threads of its own the program may start for background work, and whether its
// main thread may wait for them.

namespace platform {

/// The threads that may run work beside the main thread: one per core, at least one. None
/// where the platform has no threads (the web build without them: a page that is not
/// cross-origin isolated); in the web build with threads, at most the workers the page
/// starts with it (WEB_WORKER_POOL), since a thread beyond them could only begin once
/// the main thread returns to the browser.
unsigned workerThreads();

/// Whether the main thread may block until a worker's result is there: not in a web page,
/// whose main thread must hand control back to the browser for every frame.
bool mainThreadMayWait();

/// The workers the threaded web build starts with the page (its link's PTHREAD_POOL_SIZE).
inline constexpr unsigned WEB_WORKER_POOL = 4;

}  // namespace platform
