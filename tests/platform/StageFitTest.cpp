#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/app/StageFit.hpp"

namespace platform {
namespace {

struct FitCase {
    const char* name;
    double cssW, cssH, ratio;
    int width, height;  ///< the stage in device pixels
    double band;        ///< CSS pixels above and below
};

// Each stage keeps the viewport's width (less only under the height cap), is never taller than
// MAX_STAGE_ASPECT x its width nor than MAX_STAGE_HEIGHT, and is centred between two bands.
const FitCase CASES[] = {
    // 9:20 phone at ratio 3: 1080 x 2400 narrowed to 1080 x 1944; (800 - 648) / 2.
    {"phone_360x800_at_3", 360, 800, 3, 1080, 1944, 76},
    // 1081.5 x 2401.875: whole pixels are rounded down, to 1081 wide and 1945 high.
    {"phone_412x915_at_2_625", 412, 915, 2.625, 1081, 1945, (915 - 1945 / 2.625) / 2},
    {"device_1080x2400", 1080, 2400, 1, 1080, 1944, 228},
    // 9:16 and 5:8 are within the aspect: nothing narrowed, no bands.
    {"phone_9x16", 360, 640, 3, 1080, 1920, 0},
    {"design_5x8", 800, 1280, 1, 800, 1280, 0},
    // Tablets at 3:4, portrait; the larger one is capped at 2560 high, drawn at 2560 / 2732
    // device pixels per device pixel.
    {"tablet_768x1024_at_2", 768, 1024, 2, 1536, 2048, 0},
    {"tablet_1024x1366_at_2", 1024, 1366, 2, 1919, 2560, 0},
    // Landscape: wider than tall, nothing to narrow.
    {"landscape_915x412_at_2_625", 915, 412, 2.625, 2401, 1081, (412 - 1081 / 2.625) / 2},
    // A tall phone at ratio 4: 1440 x 3200 is narrowed to 2592 high, then scaled to 2560
    // high, 1422 wide, and so 2559 high at most.
    {"cap_360x800_at_4", 360, 800, 4, 1422, 2559, (800 - 2559 / (4 * 2560 / 2592.0)) / 2},
    // Nonsense from the browser: a ratio of 0 counts as 1, an empty viewport as one pixel.
    {"ratio_zero", 360, 640, 0, 360, 640, 0},
    {"empty_viewport", 0, 0, 2, 2, 2, 0},
};

class StageFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(StageFitTable, GivesTheStageAndItsBands) {
    const FitCase c = GetParam();
    const StageFit fit = fitStage(c.cssW, c.cssH, c.ratio);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_NEAR(fit.band, c.band, 1e-9);
    EXPECT_LE(fit.height, MAX_STAGE_HEIGHT);
    EXPECT_LE(fit.height, std::floor(fit.width * MAX_STAGE_ASPECT));
    // The canvas and its two bands fill the viewport's height exactly; its width is the
    // viewport's, less under one device pixel of rounding.
    EXPECT_NEAR(fit.height / fit.scale + 2 * fit.band, std::max(c.cssH, 1.0), 1e-9);
    const double cssW = std::max(c.cssW, 1.0);
    EXPECT_LE(fit.width / fit.scale, cssW + 1e-9);
    EXPECT_GT(fit.width / fit.scale, cssW - 1 / fit.scale);
}

INSTANTIATE_TEST_SUITE_P(Viewports, StageFitTable, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StageFit, TheScaleIsTheRatioUntilTheCap) {
    EXPECT_DOUBLE_EQ(fitStage(360, 800, 3).scale, 3);
    EXPECT_DOUBLE_EQ(fitStage(1024, 1366, 2).scale, 2 * 2560 / 2732.0);
}

}  // namespace
}  // namespace platform
