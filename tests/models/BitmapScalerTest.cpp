// Scaling sizes, the drawings and releases of a reduction, and the cut of backgrounds.

#include <gtest/gtest.h>

#include <cstring>

#include "action/model/AssetFiles.hpp"
#include "action/model/BitmapScaler.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "platform/Errors.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {
namespace {

using platform::BitmapData;

// Checks how a decoded bitmap gets the size the stage needs. BitmapScaler::plan() lists the
// drawings, scale() carries them out, and crop() centres a background on a buffer as wide as the
// stage. Each drawing goes into a new buffer and its source is released, which the recording
// factory makes visible. scale() comes in two forms: given a reference it draws every step, and
// given a shared pointer it may return that buffer itself or use it in place of a copy. Two tests
// compare rows of the real artwork byte for byte.
struct PlanCase {
    const char* label;
    int w, h;
    double ratio;
    // The drawings in order, each with its scale relative to the previous buffer and the size it
    // produces.
    std::vector<ScaleStep> steps;
};

void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.label;
}

class ScalePlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ScalePlanTest, GivesTheDrawingsOfTheReduction) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(BitmapScaler::plan(c.w, c.h, c.ratio), c.steps);
}

// Targets are truncated and the smaller factor serves both axes. For 301 x 77 at 0.5 the targets
// are 150 and 38; 38/77 is less than 150/301, so the first drawing uses 76/77 and gives 297 x 76,
// and halving gives 148 x 38. For 0.1 the factor doubles three times to 0.8, and three halvings
// bring 800 down to 100.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScalePlanTest,
    ::testing::Values(
        // A 1280-high stage draws every bitmap once at its own size.
        PlanCase{"Ratio1", 800, 1280, 1.0, {{1, 800, 1280}}},
        // 960 high: drawn at twice the target, then halved once.
        PlanCase{"Ratio075", 800, 1280, 0.75, {{1.5, 1200, 1920}, {0.5, 600, 960}}},
        // 640 high: copied at scale 1, then halved.
        PlanCase{"Ratio05", 800, 1280, 0.5, {{1, 800, 1280}, {0.5, 400, 640}}},
        // 480 high: targets of 37 make s = 0.37, drawn at 0.74 and halved.
        PlanCase{"Ratio0375", 100, 100, 0.375, {{0.74, 74, 74}, {0.5, 37, 37}}},
        // The smaller of 451/301 and 115/77 wins, in one drawing.
        PlanCase{"Ratio15", 301, 77, 1.5, {{115.0 / 77, 449, 115}}},
        // Truncated targets push s below the ratio (38/77 < 0.5): drawn at 2s, halved.
        PlanCase{"TruncationBelowHalf", 301, 77, 0.5, {{76.0 / 77, 297, 76}, {0.5, 148, 38}}},
        // A small ratio halves several times, never by more than half a step.
        PlanCase{"ManyHalvings",
                 1000,
                 1000,
                 0.1,
                 {{0.8, 800, 800}, {0.5, 400, 400}, {0.5, 200, 200}, {0.5, 100, 100}}},
        // Both targets 0: the bitmap keeps its size.
        PlanCase{"BothTargetsZero", 1, 1, 0.5, {{1, 1, 1}}},
        // One target 0: that axis takes the other's factor.
        PlanCase{"WidthTargetZero", 1, 40, 0.5, {{1, 1, 40}, {0.5, 0, 20}}}),
    [](const auto& info) { return std::string(info.param.label); });

/// A buffer factory that keeps every buffer it made, in order.
struct RecordingFactory {
    // Shared ownership keeps the buffers alive after the scaler has let go of them, so a test can
    // still ask whether they were released.
    std::vector<std::shared_ptr<BitmapData>> made;
    // The size is noted before the buffer is made, so a request that throws is recorded too.
    std::vector<std::pair<int, int>> sizes;
    // The returned function holds a pointer to this object, which must therefore outlive the
    // scaler and stay where it is.
    BitmapScaler::BufferFactory factory() {
        return [this](int w, int h) {
            sizes.emplace_back(w, h);
            made.push_back(std::make_shared<BitmapData>(w, h));
            return made.back();
        };
    }
};

TEST(BitmapScalerTest, EachDrawingGoesToANewBufferAndEveryBufferDrawnFromIsReleased) {
    // One enlargement, the unchanged size, two reductions with a single halving and one with
    // several.
    for (double ratio : {1.5, 1.0, 0.75, 0.5, 0.1}) {
        RecordingFactory buffers;
        const BitmapScaler scaler(buffers.factory());
        BitmapData decoded(200, 320, 0xFF336699);

        auto result = scaler.scale(decoded, ratio);

        const auto steps = BitmapScaler::plan(200, 320, ratio);
        ASSERT_EQ(buffers.made.size(), steps.size()) << ratio;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(buffers.sizes[i], std::make_pair(steps[i].width, steps[i].height))
                << ratio << " buffer " << i;
            // All but the last buffer have been drawn from. With two steps, index 0 gives 1 < 2,
            // released, and index 1 gives 2 < 2, kept as the result.
            EXPECT_EQ(buffers.made[i]->released(), i + 1 < steps.size()) << ratio << " " << i;
        }
        EXPECT_EQ(buffers.made.back(), result) << ratio;
        EXPECT_TRUE(decoded.released()) << ratio;
        // A uniform fill must keep its colour through any number of drawings.
        EXPECT_EQ(result->getPixel(result->width() / 2, result->height() / 2), 0xFF336699u)
            << ratio;
    }
}

TEST(BitmapScalerTest, RatioOneDrawsOnceAndKeepsThePixels) {
    RecordingFactory buffers;
    const BitmapScaler scaler(buffers.factory());
    BitmapData decoded(3, 2);
    const std::uint32_t colours[] = {0xFF112233, 0x80FF0000, 0xFF00FF00,
                                     0x00000000, 0xFFFFFFFF, 0x400000FF};
    // Fills the rows from left to right: i = 4 lands at column 1, row 1.
    for (int i = 0; i < 6; ++i)
        decoded.setPixel(i % 3, i / 3, colours[i]);
    // Made before scale(), which releases the decoded bitmap and leaves nothing to compare with.
    BitmapData reference(3, 2);
    reference.copyPixels(decoded, {0, 0, 3, 2}, {0, 0});

    auto result = scaler.scale(decoded, 1.0);

    ASSERT_EQ(buffers.made.size(), 1u);
    EXPECT_TRUE(decoded.released());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(result->getPixel(i % 3, i / 3), reference.getPixel(i % 3, i / 3)) << i;
}

TEST(BitmapScalerTest, AGivenUpBufferIsItsOwnResultOrItsOwnCopyAtScaleOne) {
    struct Case {
        double ratio;
        bool kept;
    };
    // 1.0001 truncates back to 200 x 320: scale 1 exactly, as at 1280.
    for (const Case c : {Case{1.0, true}, Case{1.0001, true}, Case{1.5, false}, Case{0.75, false},
                         Case{0.5, false}}) {
        RecordingFactory buffers;
        const BitmapScaler scaler(buffers.factory());
        // Passed on as a shared pointer, which picks the form of scale() that may keep the buffer.
        auto decoded = std::make_shared<BitmapData>(200, 320, 0xFF336699);
        EXPECT_EQ(BitmapScaler::keepsSize(200, 320, c.ratio), c.kept) << c.ratio;

        auto result = scaler.scale(decoded, c.ratio);

        // Compares addresses: at an unchanged size the very same buffer comes back.
        EXPECT_EQ(result == decoded, c.kept) << c.ratio;
        // At 0.5 the plan copies at scale 1 before halving: the buffer given up is that copy.
        const std::size_t copies = c.ratio == 0.5 ? 1 : 0;
        // At 1.5 one buffer is made and at 0.75 two; at 0.5 the plan has two steps, but only the
        // halving needs a new buffer.
        EXPECT_EQ(buffers.made.size(),
                  c.kept ? 0u : BitmapScaler::plan(200, 320, c.ratio).size() - copies)
            << c.ratio;
        // The buffer is released unless it is itself the result.
        EXPECT_EQ(decoded->released(), !c.kept) << c.ratio;
        EXPECT_EQ(result->getPixel(result->width() / 2, result->height() / 2), 0xFF336699u)
            << c.ratio;
    }
}

TEST(BitmapScalerTest, TheDrawingAtScaleOneCopiesEveryArtworkByteForByte) {
    const AssetFiles files(TANTRUM_ASSET_DIR);
    const BitmapScaler scaler;
    for (auto identity : BITMAP_IDENTITIES) {
        auto decoded = BitmapData::loadPng(files.bitmap(identity));
        // The file is decoded a second time because scaling releases its source, and the first
        // copy is needed for the comparison.
        auto drawn = scaler.scale(*BitmapData::loadPng(files.bitmap(identity)), 1.0);
        ASSERT_EQ(drawn->width(), decoded->width()) << identity;
        ASSERT_EQ(drawn->height(), decoded->height()) << identity;
        // Four bytes a pixel. Only this much of each row is compared, since the stride may be
        // longer and the padding carries no picture.
        const auto rowBytes = static_cast<std::size_t>(decoded->width()) * 4;
        int differing = 0;
        for (int y = 0; y < decoded->height(); ++y) {
            const auto* a =
                reinterpret_cast<const char*>(decoded->pixels()) + y * decoded->stride();
            const auto* b = reinterpret_cast<const char*>(drawn->pixels()) + y * drawn->stride();
            // Adds 1 for a row that differs, so a bad picture is reported once with its number of
            // rows.
            differing += std::memcmp(a, b, rowBytes) != 0;
        }
        EXPECT_EQ(differing, 0) << identity << ": rows that differ";
    }
}

TEST(BitmapScalerTest, AtHalfTheGivenUpBufferStandingForTheCopyGivesTheSameArtworkBytes) {
    const AssetFiles files(TANTRUM_ASSET_DIR);
    const BitmapScaler scaler;
    for (auto identity : BITMAP_IDENTITIES) {
        // The dereferenced pointer selects the form that draws the copy at scale 1; the next line
        // gives the buffer up, so that it stands in for that copy.
        auto copied = scaler.scale(*BitmapData::loadPng(files.bitmap(identity)), 0.5);
        auto direct = scaler.scale(BitmapData::loadPng(files.bitmap(identity)), 0.5);
        ASSERT_EQ(direct->width(), copied->width()) << identity;
        ASSERT_EQ(direct->height(), copied->height()) << identity;
        const auto rowBytes = static_cast<std::size_t>(copied->width()) * 4;
        int differing = 0;
        for (int y = 0; y < copied->height(); ++y)
            differing +=
                std::memcmp(reinterpret_cast<const char*>(copied->pixels()) + y * copied->stride(),
                            reinterpret_cast<const char*>(direct->pixels()) + y * direct->stride(),
                            rowBytes) != 0;
        EXPECT_EQ(differing, 0) << identity << ": rows that differ";
    }
}

TEST(BitmapScalerTest, ABufferThatCannotBeMadeNamesItsSize) {
    const BitmapScaler scaler;
    BitmapData decoded(3, 100);
    try {
        // The targets are 3 x 0.25 = 0.75, truncated to 0, and 25. The height's factor still
        // drives the reduction, so the failure comes only when the 0-wide buffer is requested.
        scaler.scale(decoded, 0.25);
        FAIL() << "a 0-wide buffer was made";
    } catch (const platform::BitmapSizeError& e) {
        const std::string message = e.what();
        const std::string tail = " Invalid width and height: 0x25.";
        ASSERT_GE(message.size(), tail.size());
        // Only the end is compared, which leaves the start of the message free to change.
        EXPECT_EQ(message.substr(message.size() - tail.size()), tail) << message;
    }
}

/// A w x 1 bitmap whose column x has the colour 0xFF000000 + x + 1.
std::shared_ptr<BitmapData> columns(int w) {
    // Both rows get the same colours, and each column has its own opaque one: column 3 is
    // 0xFF000004. A column in the wrong place, or an empty strip of 0, is therefore recognisable.
    auto data = std::make_shared<BitmapData>(w, 2);
    for (int x = 0; x < w; ++x)
        data->fillRect({double(x), 0, 1, 2}, 0xFF000000u + static_cast<std::uint32_t>(x + 1));
    return data;
}

// One width against one stage. The first source column is half the difference: (10 - 6) / 2 = 2
// cuts two columns from each side, and (4 - 8) / 2 = -2 leaves two empty ones on each side.
struct CropCase {
    const char* label;
    int scaledWidth;
    int stageWidth;
    int firstSourceColumn;  ///< the source column that lands in column 0 (negative: a strip)
};

void PrintTo(const CropCase& c, std::ostream* out) {
    *out << c.label;
}

class CropTest : public ::testing::TestWithParam<CropCase> {};

TEST_P(CropTest, CentresTheBitmapOnAStageWideBuffer) {
    const CropCase& c = GetParam();
    auto scaled = columns(c.scaledWidth);
    const BitmapScaler scaler;

    auto cut = scaler.crop(*scaled, c.stageWidth);

    // This holds for equal widths as well, so the caller must go on with the returned buffer.
    EXPECT_TRUE(scaled->released());
    ASSERT_EQ(cut->width(), c.stageWidth);
    ASSERT_EQ(cut->height(), 2);
    for (int x = 0; x < c.stageWidth; ++x) {
        // For 4 on 8, stage columns 0 and 1 map to -2 and -1 and stay transparent, 2 to 5 show
        // source columns 0 to 3, and 6 and 7 fall past the end.
        const int source = c.firstSourceColumn + x;
        const std::uint32_t expected =
            source < 0 || source >= c.scaledWidth ? 0u : 0xFF000000u + source + 1;
        EXPECT_EQ(cut->getPixel(x, 1), expected) << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, CropTest,
                         ::testing::Values(CropCase{"SameWidthUnchanged", 6, 6, 0},
                                           CropCase{"WiderLosesEqualStrips", 10, 6, 2},
                                           CropCase{"NarrowerIsCentred", 4, 8, -2}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tantrum
