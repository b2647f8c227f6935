#pragma once
// The model service that prepares the artwork for the stage, on a timed sequence that
// lets the splash screen show first.

#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "action/model/Proxy.hpp"
#include "action/model/vo/BitmapVO.hpp"
#include "platform/Handle.hpp"
#include "platform/app/LargeBlockMapping.hpp"

namespace platform {
class Bitmap;
class BitmapData;
class Stage;
}  // namespace platform

namespace tantrum {

class ArtworkPipeline;

/// Prepares the 80 catalogue bitmaps once per run: the three splash bitmaps 100 ms after
/// resizeBitmaps, then "ResizeBitmapsInProgress", 1000 ms later the 77 others in one step,
/// and 100 ms after that "ResizeBitmapsCompleted" and "SqlProxyLoadSettings". Entries join
/// the list only at those times; decoding and scaling run ahead on worker threads. Where
/// there are none (a web page without threads) they run on the game's thread in slices of
/// SLICE_BUDGET_MS, one per frame, from the start on. Where the game's thread may not wait
/// (a web page), a step whose bitmaps are not ready yet looks again every SLICE_WAIT_MS
/// instead of waiting for them or preparing them at once; elsewhere nothing waits but take().
class BitmapProxy : public Proxy {
  public:
    static constexpr const char* NAME = "BitmapProxy";
    static constexpr double START_DELAY_MS = 100;
    static constexpr double SPLASH_PAUSE_MS = 1000;
    static constexpr double FINISH_DELAY_MS = 100;
    /// Preparation time per frame without worker threads (one bitmap may take longer): the
    /// splash's frames stay short.
    static constexpr int SLICE_BUDGET_MS = 50;
    /// How often a step that may not wait looks again whether its bitmaps are ready.
    static constexpr double SLICE_WAIT_MS = 10;

    /// Prepares for `stage` (its height sets the ratio, its width the cut), on its clock,
    /// from the runtime's asset directory; each sheet's entry carries its atlas from
    /// `atlases` (none when it is nullptr).
    explicit BitmapProxy(platform::Stage& stage,
                         std::shared_ptr<const AtlasLibrary> atlases = nullptr);
    ~BitmapProxy() override;

    /// Starts the preparation; later calls do nothing. A bitmap that cannot be prepared
    /// throws platform::AssetError from the clock step that reaches it (std::runtime_error
    /// saying the stage's artwork does not fit when memory runs out), and the sequence
    /// ends there without its completion notifications.
    void resizeBitmaps();
    /// Starts decoding and scaling ahead, before resizeBitmaps, which then goes on from
    /// there; later calls do nothing. The list and the notifications keep their times.
    void prepareAhead();
    /// The record: its bitmapDataArray is the list to hand to screens.
    const BitmapVO& bitmapVO() const { return vo_; }
    /// The splash's three pictures (background, content, footer), to show before the
    /// sequence reaches them, once their pixels are prepared: the sequence then uses the
    /// same pixels; where the game's thread may wait, this waits for them. Empty while they
    /// are not ready (elsewhere), before resizeBitmaps or prepareAhead, once the sequence has
    /// taken them, and when one could not be prepared (the sequence reports it when it
    /// reaches it).
    std::vector<std::shared_ptr<platform::Bitmap>> splashAhead();

  private:
    void lunchSequence();
    void afterSplashPause();
    bool putOff(std::size_t end, void (BitmapProxy::*step)());
    void loadBitmap();
    /// The pixels of entry `index`: those taken ahead for the splash, or the pipeline's.
    std::shared_ptr<platform::BitmapData> takePixels(std::size_t index);
    /// A picture of `pixels` as the list shows entry `identity`.
    static std::shared_ptr<platform::Bitmap> pictureOf(
        const std::string& identity, std::shared_ptr<platform::BitmapData> pixels);
    void finish();
    void after(double ms, std::function<void()> step);

    std::shared_ptr<const Atlas> atlasOf(const std::string& identity) const;

    platform::Stage& stage_;
    std::shared_ptr<const AtlasLibrary> atlases_;
    BitmapVO vo_;
    std::size_t bitmapCounter_ = 0;
    bool started_ = false;
    /// While preparing: freed pixel buffers go back to the system at once, so the peak
    /// holds little beyond the prepared list (declared first, so it goes after the pipeline).
    std::optional<platform::LargeBlockMapping> largeBlocks_;
    std::unique_ptr<ArtworkPipeline> pipeline_;
    platform::Handle nextStep_;  ///< the one pending step; dropped with this proxy
    platform::Handle slices_;    ///< the frame handler preparing slices, without workers
    /// The splash's pixels once taken ahead, and what taking one threw.
    std::array<std::shared_ptr<platform::BitmapData>, SPLASH_BITMAP_COUNT> splashPixels_;
    std::array<std::exception_ptr, SPLASH_BITMAP_COUNT> splashErrors_;
    bool splashTaken_ = false;
};

}  // namespace tantrum
