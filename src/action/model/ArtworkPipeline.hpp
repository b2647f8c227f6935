#pragma once
// Decoding, scaling and cutting of the whole bitmap catalogue ahead of need, on worker
// threads, handed out in catalogue order.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "action/model/AssetFiles.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"

namespace platform {
class BitmapData;
}

namespace tantrum {

/// Prepares every catalogue bitmap for one stage: decoded from its PNG, scaled by the
/// stage ratio and, for the wide backgrounds, cut to the stage width. Workers start as
/// soon as the pipeline exists, with the splash bitmaps, then, once released, the others
/// largest file first so that no big sheet is left for last; `take` hands each result out
/// once, in any order, on the caller's thread, and prepares the bitmap itself when no
/// worker has started it yet. Without workers, prepareSome prepares in the same order on
/// the caller's thread, a slice at a time between frames.
class ArtworkPipeline {
  public:
    /// At most this many workers, however many cores there are.
    static constexpr unsigned MAX_WORKERS = 8;

    /// Starts `workers` threads (0: none, everything is prepared inside take()).
    ArtworkPipeline(const AssetFiles& files, double ratio, int stageWidth, unsigned workers);
    /// Lets the running preparations finish and joins the workers; results not taken are dropped.
    ~ArtworkPipeline();
    ArtworkPipeline(const ArtworkPipeline&) = delete;
    ArtworkPipeline& operator=(const ArtworkPipeline&) = delete;

    /// The prepared pixels of catalogue entry `index`, waiting for them when needed. Throws
    /// what preparing it threw: platform::AssetError naming the file when the PNG is
    /// missing or undecodable, or cannot be scaled to this stage. Each index once.
    std::shared_ptr<platform::BitmapData> take(std::size_t index);
    /// For a pipeline without workers: prepares on the caller's thread, in the workers'
    /// order, the bitmaps nobody has started, within about `budget`. It always prepares
    /// one while any is left, and starts another only while the time spent plus what that
    /// one is expected to take (its file size at the rate seen so far) stays within the
    /// budget. Failures wait in take() as a worker's would. True while some bitmap is left
    /// unstarted.
    bool prepareSome(std::chrono::milliseconds budget);
    /// True when the bitmaps from `first` up to (not including) `end` are prepared, so
    /// take() hands them out without waiting, or already taken.
    bool ready(std::size_t first, std::size_t end) const;
    /// Lets the workers go on past the splash's bitmaps, which until then they prepare
    /// alone, leaving the rest of the machine to the start-up and the splash's first
    /// picture. take() of any other bitmap releases them too.
    void release();
    /// True once every bitmap has been started (by a worker, take() or prepareSome).
    bool allStarted() const { return next_.load() >= order_.size(); }
    /// One worker per core, at most MAX_WORKERS; none where the platform has no threads.
    static unsigned defaultWorkers();
    /// Decodes, scales and (when `crop`) cuts one file; what every worker runs.
    static std::shared_ptr<platform::BitmapData> prepare(const std::filesystem::path& file,
                                                         double ratio, int stageWidth, bool crop);

  private:
    void work();
    /// Waits until release() (or the end of the pipeline).
    void awaitRelease();
    bool claim(std::size_t index);
    void run(std::size_t index);
    static std::vector<std::uintmax_t> fileSizes(const AssetFiles& files);
    static std::vector<std::size_t> workOrder(const std::vector<std::uintmax_t>& sizes);

    AssetFiles files_;
    double ratio_;
    int stageWidth_;
    std::vector<std::promise<std::shared_ptr<platform::BitmapData>>> promises_;
    std::vector<std::future<std::shared_ptr<platform::BitmapData>>> futures_;
    std::vector<std::uintmax_t> sizes_;       ///< file size of each catalogue entry
    std::vector<std::size_t> order_;          ///< catalogue indices in the order workers take them
    double msPerByte_ = 0;                    ///< prepareSome's rate so far
    double slicedMs_ = 0, slicedBytes_ = 0;   ///< what prepareSome has done so far
    std::vector<std::atomic<bool>> claimed_;  ///< started by a worker or by take()
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::mutex releaseMutex_;
    std::condition_variable releasedCondition_;
    bool released_ = false;  ///< the workers may go past the splash's bitmaps
    std::vector<std::thread> workers_;
};

}  // namespace tantrum
