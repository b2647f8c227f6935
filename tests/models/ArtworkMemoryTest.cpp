// The resident memory that preparing the real artwork costs, against the bytes it keeps.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "action/ApplicationFacade.hpp"
#include "action/model/BitmapProxy.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define TANTRUM_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TANTRUM_UNDER_ASAN 1
#endif
#endif

namespace tantrum {
namespace {

/// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 when it cannot be read.
long long statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kib = 0;
    std::string unit;
    while (status >> key) {
        if (key == field + ":" && status >> kib >> unit)
            return kib * 1024;
        std::getline(status, unit);
    }
    return -1;
}

/// Starts a new peak (VmHWM) at the current resident size; false where the system cannot.
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

/// The peak may exceed what preparing keeps by this much: the decode, scaling and cutting
/// buffers in flight on the workers, the allocator's bookkeeping and the noise of resident
/// counts (it stays near 1.05 at both heights). A second buffer for every bitmap that keeps
/// its size, freed into the workers' arenas, puts it near 1.4 at 1280.
constexpr double PEAK_PER_PREPARED_BYTE = 1.2;

/// Stage heights (portrait 5:8): the design's own, where every bitmap keeps its size, and
/// twice it, where every decoded bitmap is freed once it has been scaled.
class ArtworkMemoryTest : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override { ApplicationFacade::resetInstances(); }
};

TEST_P(ArtworkMemoryTest, PreparingRaisesThePeakByLittleMoreThanThePreparedBytes) {
#ifdef TANTRUM_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: no resident figure";
#endif
    platform::RunOptions options;
    options.assetDir = TANTRUM_ASSET_DIR;
    options.height = GetParam();
    options.width = options.height * 5 / 8;
    platform::HeadlessRunner runner(options);
    auto proxy = std::make_shared<BitmapProxy>(runner.stage());
    ApplicationFacade::getInstance().registerModel(proxy);
    if (!resetPeak())
        GTEST_SKIP() << "the peak resident size cannot be reset here";
    const long long before = statusBytes("VmRSS");
    ASSERT_GT(before, 0);

    proxy->resizeBitmaps();
    runner.advance(BitmapProxy::START_DELAY_MS + BitmapProxy::SPLASH_PAUSE_MS +
                   BitmapProxy::FINISH_DELAY_MS + 100);

    const auto& list = *proxy->bitmapVO().bitmapDataArray;
    ASSERT_EQ(list.size(), BITMAP_IDENTITIES.size());
    long long prepared = 0;
    for (const auto& entry : list)
        prepared += static_cast<long long>(entry.bitmap->data()->byteSize());
    const long long growth = statusBytes("VmHWM") - before;
    RecordProperty("prepared_bytes", std::to_string(prepared));
    RecordProperty("peak_growth_bytes", std::to_string(growth));
    EXPECT_LE(growth, static_cast<long long>(prepared * PEAK_PER_PREPARED_BYTE))
        << "peak growth " << growth / 1048576 << " MiB for " << prepared / 1048576
        << " MiB of prepared bitmaps";
}

INSTANTIATE_TEST_SUITE_P(Heights, ArtworkMemoryTest, ::testing::Values(1280, 2560),
                         [](const auto& info) { return "High" + std::to_string(info.param); });

}  // namespace
}  // namespace tantrum
