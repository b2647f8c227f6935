/*
 * Runs the timed sequence that moves prepared bitmaps from the pipeline into the list for the
 * screens. Each step schedules the next through after: lunchSequence loads the splash entries and
 * pauses, afterSplashPause resumes with the rest, and finish frees the working state and announces
 * the result. bitmapCounter_ is the next entry to load and tells the steps where they are.
 * splashAhead may take the splash pixels early, in which case they are kept here until the
 * sequence reaches them.
 */
#include "action/model/BitmapProxy.hpp"

#include <chrono>
#include <new>
#include <stdexcept>
#include <string>

#include "action/ScreenParams.hpp"
#include "action/events/CustomEvent.hpp"
#include "action/model/ArtworkPipeline.hpp"
#include "action/model/SqlProxy.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/WorkerThreads.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

BitmapProxy::BitmapProxy(platform::Stage& stage, std::shared_ptr<const AtlasLibrary> atlases)
    : Proxy(NAME), stage_(stage), atlases_(std::move(atlases)) {
    vo_.bitmapDataArray->reserve(BITMAP_IDENTITIES.size());
}

// Defined here because destroying the pipeline's unique_ptr needs the complete type, which the
// header only declares.
BitmapProxy::~BitmapProxy() = default;

void BitmapProxy::resizeBitmaps() {
    if (started_)
        return;
    started_ = true;
    prepareAhead();
    after(START_DELAY_MS, [this] { lunchSequence(); });
}

void BitmapProxy::prepareAhead() {
    if (pipeline_)
        return;
    // Must be in place before the pipeline, whose workers may allocate pixel buffers as soon as it
    // exists.
    largeBlocks_.emplace();
    const unsigned workers = ArtworkPipeline::defaultWorkers();
    pipeline_ = std::make_unique<ArtworkPipeline>(AssetFiles(stage_.runtime().assetDir),
                                                  ScreenParams::ratio(stage_), stage_.stageWidth(),
                                                  workers);
    if (workers == 0)
        slices_ = stage_.runtime().clock.onFrame([this] {
            if (pipeline_)
                pipeline_->prepareSome(std::chrono::milliseconds(SLICE_BUDGET_MS));
        });
}

void BitmapProxy::lunchSequence() {
    pipeline_->release();  // the splash is on screen: the rest may take the machine
    // Only the first pass checks the splash entries; on the pass after the pause the counter is
    // already beyond them.
    if (bitmapCounter_ == 0 && putOff(SPLASH_BITMAP_COUNT, &BitmapProxy::lunchSequence))
        return;
    while (bitmapCounter_ < BITMAP_IDENTITIES.size()) {
        // Reached once, with the counter at the first entry after the splash. The return leaves
        // the remaining entries to afterSplashPause.
        if (bitmapCounter_ == SPLASH_BITMAP_COUNT) {
            publish(CustomEvent::RESIZE_BITMAPS_INPROGRESS);
            after(SPLASH_PAUSE_MS, [this] { afterSplashPause(); });
            return;
        }
        loadBitmap();
    }
    after(FINISH_DELAY_MS, [this] { finish(); });
}

void BitmapProxy::afterSplashPause() {
    if (putOff(BITMAP_IDENTITIES.size(), &BitmapProxy::afterSplashPause))
        return;
    // Loading one entry here moves the counter off SPLASH_BITMAP_COUNT; without it lunchSequence
    // would announce progress and pause again, endlessly.
    loadBitmap();
    lunchSequence();
}

// True means the step has been scheduled to run again from its beginning, so the caller must
// return at once and may do only repeatable work before this call.
bool BitmapProxy::putOff(std::size_t end, void (BitmapProxy::*step)()) {
    if (platform::mainThreadMayWait() || pipeline_->ready(bitmapCounter_, end))
        return false;
    after(SLICE_WAIT_MS, [this, step] { (this->*step)(); });
    return true;
}

std::vector<std::shared_ptr<platform::Bitmap>> BitmapProxy::splashAhead() {
    if (bitmapCounter_ > 0 || !pipeline_)
        return {};
    if (!splashTaken_) {
        // Where the game's thread may wait, it waits for them: a headless run shows them
        // at the same time every run.
        if (!platform::mainThreadMayWait() && !pipeline_->ready(0, SPLASH_BITMAP_COUNT))
            return {};
        splashTaken_ = true;
        for (std::size_t i = 0; i < SPLASH_BITMAP_COUNT; ++i) {
            try {
                splashPixels_[i] = pipeline_->take(i);
            } catch (...) {
                // The error is kept rather than thrown, so the sequence reports it at its usual
                // time and the other splash bitmaps are still taken.
                splashErrors_[i] = std::current_exception();
            }
        }
    }
    std::vector<std::shared_ptr<platform::Bitmap>> pictures;
    for (std::size_t i = 0; i < SPLASH_BITMAP_COUNT; ++i) {
        // One failed bitmap empties the whole result, so a partial splash is not handed out.
        if (!splashPixels_[i])
            return {};
        pictures.push_back(pictureOf(vo_.bitmapNamesArray->at(i), splashPixels_[i]));
    }
    return pictures;
}

std::shared_ptr<platform::BitmapData> BitmapProxy::takePixels(std::size_t index) {
    // The pipeline gives out each bitmap once, so splash entries taken early must come from the
    // stored pixels. Moving them out leaves null behind, which is why splashAhead returns nothing
    // once the counter has left 0.
    if (!splashTaken_ || index >= SPLASH_BITMAP_COUNT)
        return pipeline_->take(index);
    if (splashErrors_[index])
        std::rethrow_exception(splashErrors_[index]);
    return std::move(splashPixels_[index]);
}

std::shared_ptr<platform::Bitmap> BitmapProxy::pictureOf(
    const std::string& identity, std::shared_ptr<platform::BitmapData> pixels) {
    // Cut backgrounds are shown as they are; the others snap to whole pixels.
    const bool cropped = BitmapVO::isCropped(identity);
    return std::make_shared<platform::Bitmap>(std::move(pixels), false, !cropped);
}

void BitmapProxy::loadBitmap() {
    const std::string& identity = vo_.bitmapNamesArray->at(bitmapCounter_);
    std::shared_ptr<platform::BitmapData> pixels;
    try {
        pixels = takePixels(bitmapCounter_);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(
            "the artwork for a stage of " + std::to_string(stage_.stageWidth()) + " x " +
            std::to_string(stage_.stageHeight()) + " pixels does not fit in memory");
    }
    vo_.bitmapDataArray->push_back(
        {identity, pictureOf(identity, std::move(pixels)), atlasOf(identity)});
    // Advanced last: if taking the pixels throws, neither the list nor the counter has changed.
    ++bitmapCounter_;
}

std::shared_ptr<const Atlas> BitmapProxy::atlasOf(const std::string& identity) const {
    // Null stands both for no library at all and for a bitmap without an atlas.
    if (!atlases_)
        return nullptr;
    auto it = atlases_->find(identity);
    return it == atlases_->end() ? nullptr : it->second;
}

void BitmapProxy::finish() {
    // The names are no longer needed: the loading loop is over, and splashAhead returns before
    // reading them.
    vo_.bitmapNamesArray.reset();
    slices_.cancel();
    // Joins the workers, so it comes after the frame handler that uses the pipeline is cancelled
    // and before the block mapping is released.
    pipeline_.reset();
    largeBlocks_.reset();
    // Published last, when the list is complete and the working memory has been given up.
    publish(CustomEvent::RESIZE_BITMAPS_COMPLETED);
    publish(SqlProxy::LOAD_SETTINGS);
}

void BitmapProxy::after(double ms, std::function<void()> step) {
    // One handle is enough because each step schedules at most one successor.
    nextStep_ = stage_.runtime().clock.after(ms, std::move(step));
}

}  // namespace tantrum
