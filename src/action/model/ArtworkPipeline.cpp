/*
 * Turns the catalogue's PNG files into bitmaps sized for one stage, each prepared once by
 * whichever thread gets to it first. Workers and prepareSome draw positions from the shared
 * counter next_, while take goes straight for the index it was asked for. claim settles who does
 * the work, and run leaves the pixels or the exception in that entry's promise. Workers hold back
 * from the positions after the splash until release is called, and the destructor must wake and
 * join them before the shared vectors go.
 */
#include "action/model/ArtworkPipeline.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>

#include "action/model/BitmapScaler.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/BitmapVO.hpp"
#include "platform/Errors.hpp"
#include "platform/app/WorkerThreads.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {

ArtworkPipeline::ArtworkPipeline(const AssetFiles& files, double ratio, int stageWidth,
                                 unsigned workers)
    : files_(files),
      ratio_(ratio),
      stageWidth_(stageWidth),
      promises_(BITMAP_IDENTITIES.size()),
      sizes_(fileSizes(files)),
      order_(workOrder(sizes_)),
      claimed_(BITMAP_IDENTITIES.size()) {
    // Promises, claim flags and work order are complete before the first thread starts, since a
    // worker may claim a bitmap at once.
    for (auto& promise : promises_)
        futures_.push_back(promise.get_future());
    workers_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) {
        try {
            workers_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break;  // no thread to be had (memory or limits): take() prepares the rest itself
        }
    }
}

ArtworkPipeline::~ArtworkPipeline() {
    {
        // stopping_ is set under the mutex because a worker that has just tested the wait
        // condition, but is not asleep yet, could otherwise miss the notification, and the join
        // would hang.
        const std::lock_guard lock(releaseMutex_);
        stopping_ = true;
        releasedCondition_.notify_all();
    }
    for (auto& worker : workers_)
        worker.join();
}

std::shared_ptr<platform::BitmapData> ArtworkPipeline::take(std::size_t index) {
    if (index >= SPLASH_BITMAP_COUNT)
        release();  // the rest is wanted now
    // A bitmap no worker has started yet is prepared here rather than waited for.
    if (claim(index))
        run(index);
    // Blocks while a worker is still on this bitmap, and rethrows what run stored. get() empties
    // the future, which ready reads as already taken.
    return futures_.at(index).get();
}

bool ArtworkPipeline::prepareSome(std::chrono::milliseconds budget) {
    using Ms = std::chrono::duration<double, std::milli>;
    const auto start = std::chrono::steady_clock::now();
    for (bool first = true; next_ < order_.size(); first = false) {
        const std::size_t index = order_[next_];
        const double spent = Ms(std::chrono::steady_clock::now() - start).count();
        // The rate is 0 until one bitmap has been timed. If 300,000 bytes took 30 ms, a next file
        // of 250,000 bytes is expected to take 25 ms; 30 + 25 exceeds a budget of 50, so it is
        // left for a later call.
        if (!first && spent + msPerByte_ * double(sizes_[index]) > Ms(budget).count())
            break;
        ++next_;
        if (!claim(index))
            continue;
        const auto begun = std::chrono::steady_clock::now();
        run(index);
        slicedMs_ += Ms(std::chrono::steady_clock::now() - begun).count();
        slicedBytes_ += double(sizes_[index]);
        msPerByte_ = slicedBytes_ > 0 ? slicedMs_ / slicedBytes_ : 0;
    }
    return !allStarted();
}

bool ArtworkPipeline::ready(std::size_t first, std::size_t end) const {
    // A bitmap already taken (its future spent) counts as ready.
    for (std::size_t i = first; i < end && i < futures_.size(); ++i)
        if (futures_[i].valid() &&
            futures_[i].wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
    return true;
}

unsigned ArtworkPipeline::defaultWorkers() {
    return std::min(platform::workerThreads(), MAX_WORKERS);
}

std::shared_ptr<platform::BitmapData> ArtworkPipeline::prepare(const std::filesystem::path& file,
                                                               double ratio, int stageWidth,
                                                               bool crop) {
    auto decoded = platform::BitmapData::loadPng(file);
    const BitmapScaler scaler;
    // Loading stays outside the try, so its own errors pass through unchanged; only size errors
    // from scaling or cutting are reworded to name the file.
    try {
        auto scaled = scaler.scale(std::move(decoded), ratio);
        return crop ? scaler.crop(*scaled, stageWidth) : scaled;
    } catch (const platform::BitmapSizeError& e) {
        std::string why = e.what();
        if (!why.empty() && why.back() == '.')
            why.pop_back();
        throw platform::AssetError(file, "cannot be prepared for this stage: " + why);
    }
}

std::vector<std::uintmax_t> ArtworkPipeline::fileSizes(const AssetFiles& files) {
    std::vector<std::uintmax_t> sizes(BITMAP_IDENTITIES.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::error_code ec;
        // A file whose size cannot be read gets the largest possible value instead of throwing
        // here; any failure to load it is left to prepare.
        sizes[i] = std::filesystem::file_size(files.bitmap(BITMAP_IDENTITIES[i]), ec);
    }
    return sizes;
}

std::vector<std::size_t> ArtworkPipeline::workOrder(const std::vector<std::uintmax_t>& sizes) {
    std::vector<std::size_t> order(sizes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The splash entries keep their places at the front. With three of them, sizes 5, 9, 2, 4, 8,
    // 8 give the order 0, 1, 2, 4, 5, 3; equal sizes stay in catalogue order.
    std::stable_sort(order.begin() + SPLASH_BITMAP_COUNT, order.end(),
                     [&sizes](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    return order;
}

void ArtworkPipeline::work() {
    while (!stopping_) {
        // The atomic increment gives each worker a position of its own. Several workers can push
        // the counter past the end, hence the comparison with >=.
        const std::size_t next = next_++;
        if (next >= order_.size())
            return;
        if (next >= SPLASH_BITMAP_COUNT)
            awaitRelease();
        if (claim(order_[next]))
            run(order_[next]);
    }
}

void ArtworkPipeline::release() {
    const std::lock_guard lock(releaseMutex_);
    released_ = true;
    releasedCondition_.notify_all();
}

void ArtworkPipeline::awaitRelease() {
    std::unique_lock lock(releaseMutex_);
    releasedCondition_.wait(lock, [this] { return released_ || stopping_; });
}

bool ArtworkPipeline::claim(std::size_t index) {
    // exchange returns the old value, so of several threads asking for one index exactly one sees
    // false and prepares it.
    return !claimed_.at(index).exchange(true);
}

void ArtworkPipeline::run(std::size_t index) {
    const std::string_view identity = BITMAP_IDENTITIES.at(index);
    try {
        promises_[index].set_value(
            prepare(files_.bitmap(identity), ratio_, stageWidth_, BitmapVO::isCropped(identity)));
    } catch (...) {
        // An exception escaping a worker's thread function would end the program, so it travels
        // through the promise to take.
        promises_[index].set_exception(std::current_exception());
    }
}

}  // namespace tantrum
