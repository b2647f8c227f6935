// The prisoners' sprite sheets as the build made them: every frame the game looks up is
// there and on its sheet, each part's canvas frame is its largest, and the looks differ.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuiltAssets.hpp"
#include "SheetFile.hpp"
#include "action/model/vo/PreviewFrames.hpp"
#include "action/model/vo/PrisonerFrames.hpp"

namespace {

using tantrum::prisonerFrameName;
using tantrum::skeletonFrameName;
using tantrum::test::builtAssets;
using tantrum::test::SheetFile;

// An upper limit in pixels for width and height alike, checked on both kinds of sheet.
constexpr int MAX_SHEET_SIDE = 2048;
// These short names pick table entries by position, so reordering one of the game's tables
// silently changes which looks the tests compare.
const auto DRESSED = tantrum::PRISONER_OUTFITS[0];
const auto UNDRESSED = tantrum::PRISONER_OUTFITS[1];
const auto UNHURT = tantrum::PRISONER_DAMAGES[0];
const auto BRUISED = tantrum::PRISONER_DAMAGES[1];
const auto BATTERED = tantrum::PRISONER_DAMAGES[2];
const auto CALM = tantrum::PRISONER_FACE_SUFFIXES[0];
const auto BODY = tantrum::PRISONER_PART_SUFFIXES[4];

// GoogleTest builds the test's name from this, so a sheet identity may hold only letters, digits
// and underscores and must be unique within its suite.
std::string readableName(const testing::TestParamInfo<std::string_view>& info) {
    return std::string(info.param);
}

/// Every frame of one part of the doll in all its looks and as a skeleton; the head
/// part holds all its faces.
std::vector<std::string> framesOfPart(std::string_view part) {
    // The skeleton has neither outfit nor damage, so it adds one name per part, outside the loops.
    std::vector<std::string> names = {skeletonFrameName(part)};
    for (auto outfit : tantrum::PRISONER_OUTFITS) {
        for (auto damage : tantrum::PRISONER_DAMAGES) {
            // The calm face's suffix stands for the whole head here; other parts have a single
            // picture for each outfit and damage.
            if (part != CALM) {
                names.push_back(prisonerFrameName(outfit, damage, part));
                continue;
            }
            for (auto face : tantrum::PRISONER_FACE_SUFFIXES)
                names.push_back(prisonerFrameName(outfit, damage, face));
            // The bruised look has no unconscious head, and asking the sheet for one would throw.
            // With four faces, an outfit therefore adds 5 head names unhurt, 4 bruised and 5
            // battered.
            if (damage != BRUISED)
                names.push_back(
                    prisonerFrameName(outfit, damage, tantrum::PRISONER_UNCONSCIOUS_SUFFIX));
        }
    }
    return names;
}

// Keeps the atlas order and any duplicates, so comparing the result with a list checks names,
// count and order at once.
std::vector<std::string> namesOf(const tantrum::Atlas& atlas) {
    std::vector<std::string> names;
    for (const auto& f : atlas)
        names.push_back(f.name);
    return names;
}

// Loads the sheet named by the test parameter afresh for each test. The dungeon and preview suites
// are aliases of this one class; their names alone keep their tests and parameter lists apart.
class SheetTest : public testing::TestWithParam<std::string_view> {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so sheet() is not reached
        // with an empty pointer when loading throws.
        ASSERT_NO_THROW(sheet_ = std::make_unique<SheetFile>(builtAssets(), GetParam()));
    }
    const SheetFile& sheet() const { return *sheet_; }

    // The assertion inside the loop leaves this helper at the first frame that lies off the sheet,
    // so pixels are examined only for frames that lie on it. The other checks carry on and report
    // each bad frame.
    void expectEveryFrameOnSheetDrawnAndUnclipped() const {
        EXPECT_LE(sheet().width(), MAX_SHEET_SIDE);
        EXPECT_LE(sheet().height(), MAX_SHEET_SIDE);
        for (const auto& f : sheet().atlas()) {
            ASSERT_TRUE(sheet().contains(f)) << f.name << " does not lie on the sheet";
            // More than a twentieth of the area must be visible: a frame of 100 by 60 needs over
            // 300 pixels.
            EXPECT_GT(sheet().visiblePixels(f), f.w * f.h / 20) << f.name << " is nearly empty";
            EXPECT_TRUE(sheet().clearBorder(f)) << f.name << " is cut off at its edge";
        }
    }

  private:
    // Held by pointer because SheetFile has no default constructor and is built only in SetUp.
    std::unique_ptr<SheetFile> sheet_;
};

using DungeonSheetTest = SheetTest;
using PreviewSheetTest = SheetTest;

// The comparison is of whole lists, so a missing, extra, repeated or swapped frame fails it.
TEST_P(DungeonSheetTest, HoldsExactlyTheGameFramesInItsOrder) {
    EXPECT_EQ(namesOf(sheet().atlas()), tantrum::prisonerFrameNames());
}

// Uses findFrame, which gives null for an absent name, because sheet().frame() would throw.
// framesOfPart relies on the same gap.
TEST_P(DungeonSheetTest, HasNoUnconsciousHeadAtDamage1) {
    for (auto outfit : tantrum::PRISONER_OUTFITS)
        EXPECT_EQ(tantrum::findFrame(
                      sheet().atlas(),
                      prisonerFrameName(outfit, BRUISED, tantrum::PRISONER_UNCONSCIOUS_SUFFIX)),
                  nullptr);
}

TEST_P(DungeonSheetTest, FramesLieOnTheSheetDrawnAndUncut) {
    expectEveryFrameOnSheetDrawnAndUnclipped();
}

TEST_P(DungeonSheetTest, DressedUnhurtFrameIsTheLargestOfItsPart) {
    for (auto part : tantrum::PRISONER_SKELETON_SUFFIXES) {
        // The reference points into the sheet's atlas, so it stays valid after the temporary name
        // is gone. A missing frame throws here, which GoogleTest reports as a failure.
        const auto& canvas = sheet().frame(prisonerFrameName(DRESSED, UNHURT, part));
        for (const std::string& name : framesOfPart(part)) {
            const auto& f = sheet().frame(name);
            EXPECT_GE(canvas.w, f.w) << name << " is wider than the canvas of " << part;
            EXPECT_GE(canvas.h, f.h) << name << " is taller than the canvas of " << part;
        }
    }
}

TEST_P(DungeonSheetTest, EveryLookOfAPartLinesUpOnItsCanvas) {
    // The game copies every look into the canvas at its top-left corner, so a smaller
    // picture would sit off its body.
    for (auto part : tantrum::PRISONER_SKELETON_SUFFIXES) {
        const auto& canvas = sheet().frame(prisonerFrameName(DRESSED, UNHURT, part));
        for (const std::string& name : framesOfPart(part)) {
            const auto& f = sheet().frame(name);
            // Stricter than being no larger: a look of 40x60 on a canvas of 42x60 passes the size
            // test above but fails here.
            EXPECT_TRUE(f.w == canvas.w && f.h == canvas.h)
                << name << " is " << f.w << "x" << f.h << ", its canvas " << canvas.w << "x"
                << canvas.h;
        }
    }
}

// Starting b after a compares each pair once and no face with itself; four faces make 6 pairs for
// each outfit and damage.
TEST_P(DungeonSheetTest, TheFourFacesDifferAtEveryDamage) {
    for (auto outfit : tantrum::PRISONER_OUTFITS)
        for (auto damage : tantrum::PRISONER_DAMAGES)
            for (size_t a = 0; a < tantrum::PRISONER_FACE_SUFFIXES.size(); ++a)
                for (size_t b = a + 1; b < tantrum::PRISONER_FACE_SUFFIXES.size(); ++b)
                    EXPECT_FALSE(sheet().samePixels(
                        sheet().frame(
                            prisonerFrameName(outfit, damage, tantrum::PRISONER_FACE_SUFFIXES[a])),
                        sheet().frame(
                            prisonerFrameName(outfit, damage, tantrum::PRISONER_FACE_SUFFIXES[b]))))
                        << outfit << damage << ": " << tantrum::PRISONER_FACE_SUFFIXES[a] << " and "
                        << tantrum::PRISONER_FACE_SUFFIXES[b] << " look the same";
}

TEST_P(DungeonSheetTest, DamageAndClothesShow) {
    struct Pair {
        std::string a, b;
    };
    // The calm head is compared step by step from unhurt to battered, the body across damage,
    // clothing and skeleton. The unconscious head goes straight from unhurt to battered because it
    // has no bruised picture.
    const std::vector<Pair> differing = {
        {prisonerFrameName(DRESSED, UNHURT, CALM), prisonerFrameName(DRESSED, BRUISED, CALM)},
        {prisonerFrameName(DRESSED, BRUISED, CALM), prisonerFrameName(DRESSED, BATTERED, CALM)},
        {prisonerFrameName(DRESSED, UNHURT, BODY), prisonerFrameName(DRESSED, BATTERED, BODY)},
        {prisonerFrameName(UNDRESSED, UNHURT, BODY), prisonerFrameName(UNDRESSED, BRUISED, BODY)},
        {prisonerFrameName(DRESSED, UNHURT, BODY), prisonerFrameName(UNDRESSED, UNHURT, BODY)},
        {prisonerFrameName(DRESSED, UNHURT, BODY), skeletonFrameName(BODY)},
        {prisonerFrameName(DRESSED, UNHURT, tantrum::PRISONER_UNCONSCIOUS_SUFFIX),
         prisonerFrameName(DRESSED, BATTERED, tantrum::PRISONER_UNCONSCIOUS_SUFFIX)},
    };
    // A pair that looks the same does not stop the loop, so one run names all such pairs; a
    // missing frame throws and ends the test.
    for (const Pair& p : differing)
        EXPECT_FALSE(sheet().samePixels(sheet().frame(p.a), sheet().frame(p.b)))
            << p.a << " and " << p.b << " look the same";
}

TEST_P(PreviewSheetTest, HoldsTheFifteenFramesInTheGameOrder) {
    // Copied into strings to match the type namesOf returns; the expected count is whatever the
    // game's table holds.
    const std::vector<std::string> expected(tantrum::PREVIEW_FRAME_NAMES.begin(),
                                            tantrum::PREVIEW_FRAME_NAMES.end());
    EXPECT_EQ(namesOf(sheet().atlas()), expected);
}

TEST_P(PreviewSheetTest, FramesLieOnTheSheetDrawnAndUncut) {
    expectEveryFrameOnSheetDrawnAndUnclipped();
}

TEST_P(PreviewSheetTest, PressedHeadStacksOnTheCalmHeadAndDiffers) {
    // The first two entries of the table must stay the calm and the pressed head, in that order.
    const auto& calm = sheet().frame(tantrum::PREVIEW_FRAME_NAMES[0]);
    const auto& pressed = sheet().frame(tantrum::PREVIEW_FRAME_NAMES[1]);
    // Equal sizes let one head take the other's place without shifting, and the pixel check proves
    // that the press can be seen.
    EXPECT_EQ(calm.w, pressed.w);
    EXPECT_EQ(calm.h, pressed.h);
    EXPECT_FALSE(sheet().samePixels(calm, pressed));
}

// Each dungeon sheet runs through all the dungeon tests, so a sheet added to the game's list is
// covered without a change here.
INSTANTIATE_TEST_SUITE_P(Prisoners, DungeonSheetTest, testing::ValuesIn(tantrum::DUNGEON_SHEETS),
                         readableName);
INSTANTIATE_TEST_SUITE_P(Prisoners, PreviewSheetTest, testing::ValuesIn(tantrum::PREVIEW_SHEETS),
                         readableName);

}  // namespace
