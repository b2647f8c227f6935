// The timed preparation of the artwork on the virtual clock, from fixture PNGs.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ModelFixtures.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/events/CustomEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/BitmapProxy.hpp"
#include "action/model/SqlProxy.hpp"
#include "platform/Errors.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {
namespace {

using test::NoteRecorder;

// Runs the timed preparation of the artwork and checks what the one bitmap list holds at each
// moment. Two clocks are at work: the proxy's steps follow the runner's virtual clock, moved by
// advance(), while the workers decode in real time, so waiting for them means sleeping. The list
// gains the splash's 3 bitmaps at 100 ms and the other 77 at 1100 ms; the completion and settings
// notes follow at 1200 ms. A test first arranges the files and options, then calls start() and
// resizeBitmaps().
constexpr int STAGE_W = 400;
// At this ratio the 32 x 20 fixtures become 16 x 10, and the 1000 x 40 backgrounds become 500 x 20
// and are cut to 400 x 20.
constexpr int STAGE_H = 640;  // ratio 0.5

class BitmapProxyTest : public ::testing::Test {
  protected:
    // Only files and options are set here; the runner waits for start(), so a test can still
    // damage a file or change the stage size.
    void SetUp() override {
        test::writeAllBitmaps(assets.path(), 32, 20, 1000, 40);
        options.assetDir = assets.path();
        options.width = STAGE_W;
        options.height = STAGE_H;
    }
    // The facade is reached through a static call, so without this reset one test's registrations
    // could reach the next.
    void TearDown() override { ApplicationFacade::resetInstances(); }

    /// Registers a proxy and a recorder of its notifications on a new runner.
    void start() {
        runner = std::make_unique<platform::HeadlessRunner>(options);
        auto created = std::make_shared<BitmapProxy>(runner->stage());
        // A plain pointer, because the facade receives the shared one; it must not be used after
        // TearDown().
        proxy = created.get();
        ApplicationFacade::getInstance().registerModel(created);
        recorder =
            NoteRecorder::attach({CustomEvent::RESIZE_BITMAPS_INPROGRESS,
                                  CustomEvent::RESIZE_BITMAPS_COMPLETED, SqlProxy::LOAD_SETTINGS});
        // Notes the list's length at the moment of each notification, which shows whether the
        // entries were added before the listeners were told.
        recorder->onNote = [this](const Notification&) {
            sizesAtNotes.push_back(proxy->bitmapVO().bitmapDataArray->size());
        };
    }
    std::size_t listSize() const { return proxy->bitmapVO().bitmapDataArray->size(); }

    platform::TempPath assets = test::tempDir();
    platform::RunOptions options;
    std::unique_ptr<platform::HeadlessRunner> runner;
    BitmapProxy* proxy = nullptr;
    std::shared_ptr<NoteRecorder> recorder;
    // One length for each recorded note, in the same order.
    std::vector<std::size_t> sizesAtNotes;
};

TEST_F(BitmapProxyTest, EntriesJoinTheOneListOnlyAtTheirTimes) {
    start();
    // Kept to prove at the end that the list was filled in place and not exchanged for another.
    const auto list = proxy->bitmapVO().bitmapDataArray;
    proxy->resizeBitmaps();

    // Each deadline is approached to within 1 ms and then reached, so a step that comes early
    // fails as surely as one that comes late.
    runner->advance(99);
    EXPECT_EQ(listSize(), 0u);
    runner->advance(1);
    EXPECT_EQ(listSize(), 3u);
    EXPECT_EQ(recorder->names(), std::vector<std::string>{"ResizeBitmapsInProgress"});
    EXPECT_NE(findPrepared(list.get(), "SplashViewFooter"), nullptr);
    EXPECT_EQ(findPrepared(list.get(), "MenuViewBack"), nullptr) << "not prepared yet";

    runner->advance(999);
    EXPECT_EQ(listSize(), 3u);
    runner->advance(1);
    EXPECT_EQ(listSize(), 80u);
    EXPECT_EQ(recorder->notes.size(), 1u);
    // The names outlive the last bitmap and are dropped only with the completion, 100 ms later.
    EXPECT_TRUE(proxy->bitmapVO().bitmapNamesArray.has_value());

    runner->advance(99);
    EXPECT_EQ(recorder->notes.size(), 1u);
    runner->advance(1);
    EXPECT_EQ(recorder->names(),
              (std::vector<std::string>{"ResizeBitmapsInProgress", "ResizeBitmapsCompleted",
                                        "SqlProxyLoadSettings"}));
    EXPECT_EQ(sizesAtNotes, (std::vector<std::size_t>{3, 80, 80}));
    EXPECT_FALSE(proxy->bitmapVO().bitmapNamesArray.has_value());
    EXPECT_EQ(proxy->bitmapVO().bitmapDataArray, list) << "the list object is never replaced";
}

TEST_F(BitmapProxyTest, EveryEntryIsScaledAndTheBackgroundsAreCutToTheStage) {
    start();
    proxy->resizeBitmaps();
    runner->advance(1200);

    const auto& list = *proxy->bitmapVO().bitmapDataArray;
    ASSERT_EQ(list.size(), BITMAP_IDENTITIES.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PreparedBitmap& entry = list[i];
        // The list follows the catalogue's order, so an index means the same bitmap in both.
        EXPECT_EQ(entry.name, BITMAP_IDENTITIES[i]);
        const bool cut = BitmapVO::isCropped(entry.name);
        ASSERT_TRUE(entry.bitmap && entry.bitmap->data()) << entry.name;
        EXPECT_EQ(entry.bitmap->data()->width(), cut ? STAGE_W : 16) << entry.name;
        EXPECT_EQ(entry.bitmap->data()->height(), cut ? 20 : 10) << entry.name;
        EXPECT_FALSE(entry.bitmap->smoothing()) << entry.name;
        // Pixel snapping is on for the bitmaps that keep their scaled width and off for the cut
        // backgrounds.
        EXPECT_EQ(entry.bitmap->pixelSnapping(), !cut) << entry.name;
    }
    // The first fixture colour survives the scaling (a uniform fill).
    EXPECT_EQ(list[1].bitmap->data()->getPixel(8, 5), 0xFF132537u);
}

/// The splash's pictures ahead, waited for up to ten seconds (the workers are real threads).
std::vector<std::shared_ptr<platform::Bitmap>> splashAheadWithin(BitmapProxy& proxy) {
    // The virtual clock stands still during this wait, so the timed steps cannot run meanwhile. If
    // time runs out, the empty result fails the caller's size check.
    for (int i = 0; i < 10000; ++i) {
        if (auto pictures = proxy.splashAhead(); !pictures.empty())
            return pictures;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

TEST_F(BitmapProxyTest, TheSplashsPicturesComeAheadOnTheSamePixelsTheListGetsAtItsTime) {
    start();
    EXPECT_TRUE(proxy->splashAhead().empty()) << "nothing is prepared before the start";
    proxy->resizeBitmaps();

    const auto ahead = splashAheadWithin(*proxy);
    ASSERT_EQ(ahead.size(), SPLASH_BITMAP_COUNT);
    EXPECT_EQ(listSize(), 0u) << "the list keeps its time";
    EXPECT_TRUE(recorder->notes.empty());

    runner->advance(100);
    ASSERT_EQ(listSize(), SPLASH_BITMAP_COUNT);
    const auto& list = *proxy->bitmapVO().bitmapDataArray;
    for (std::size_t i = 0; i < SPLASH_BITMAP_COUNT; ++i) {
        // This compares the buffers' addresses, not their colours: the early picture and the list
        // entry share one buffer.
        EXPECT_EQ(list[i].bitmap->data(), ahead[i]->data()) << list[i].name;
        EXPECT_EQ(list[i].bitmap->pixelSnapping(), ahead[i]->pixelSnapping()) << list[i].name;
    }
    EXPECT_TRUE(proxy->splashAhead().empty()) << "the list has them now";
}

TEST_F(BitmapProxyTest, ASplashBitmapThatCannotBePreparedShowsNothingAheadAndFailsAtItsTime) {
    const auto file = AssetFiles(assets.path()).bitmap(BITMAP_IDENTITIES[1]);
    std::filesystem::remove(file);
    start();
    proxy->resizeBitmaps();
    // Gives the real workers at least 200 ms, during which the good splash bitmaps must not be
    // shown without the bad one.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(proxy->splashAhead().empty());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The failure is already there but must not surface before 100 ms.
    runner->advance(99);
    try {
        runner->advance(1);
        FAIL() << "no error for " << file;
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), file);
    }
    // Bitmap 0 had joined the list before bitmap 1 threw.
    EXPECT_EQ(listSize(), 1u);
}

TEST_F(BitmapProxyTest, ASecondStartPreparesNothingMore) {
    start();
    proxy->resizeBitmaps();
    proxy->resizeBitmaps();
    // This runs 100 ms past the end, so a second round of entries or notes would show up.
    runner->advance(1300);
    EXPECT_EQ(listSize(), 80u);
    EXPECT_EQ(recorder->notes.size(), 3u);
}

// One bitmap that cannot be prepared. Entries join in catalogue order, so the index is also the
// list's length when the error stops it.
struct BadBitmap {
    const char* label;
    std::size_t index;
    bool missing;  ///< else undecodable
    // The virtual time in ms at which its group joins the list: 100 for indices 0 to 2, 1100 for
    // the rest.
    double failsAt;
};

void PrintTo(const BadBitmap& c, std::ostream* out) {
    *out << c.label;
}

// The base fixture takes no parameter, so the parameter interface is added beside it.
class BadBitmapTest : public BitmapProxyTest, public ::testing::WithParamInterface<BadBitmap> {};

TEST_P(BadBitmapTest, StopsThePreparationWithTheFileNamed) {
    const BadBitmap& bad = GetParam();
    const auto file = AssetFiles(assets.path()).bitmap(BITMAP_IDENTITIES[bad.index]);
    if (bad.missing)
        std::filesystem::remove(file);
    else
        test::writeBytes(file, "not a picture");
    start();
    proxy->resizeBitmaps();
    // Outside the try block, so an error that comes too early fails the test.
    runner->advance(bad.failsAt - 1);

    try {
        runner->advance(1);
        FAIL() << "no error for " << file;
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
    }
    EXPECT_EQ(listSize(), bad.index);
    for (const auto& name : recorder->names())
        EXPECT_NE(name, CustomEvent::RESIZE_BITMAPS_COMPLETED);
}

// Covers both groups and both kinds of damage; 79 is the last of the 80 bitmaps.
INSTANTIATE_TEST_SUITE_P(Files, BadBitmapTest,
                         ::testing::Values(BadBitmap{"MissingSplash", 1, true, 100},
                                           BadBitmap{"UndecodableSplash", 2, false, 100},
                                           BadBitmap{"MissingLater", 40, true, 1100},
                                           BadBitmap{"UndecodableLast", 79, false, 1100}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BitmapProxyTest, AStageTooSmallForABitmapNamesIt) {
    // 3 x 0.25 = 0.75 truncates to 0, while 100 x 0.25 = 25. The other fixtures still scale, 32 x
    // 20 to 8 x 5, so only this one can fail.
    test::writePng(AssetFiles(assets.path()).bitmap("MenuViewHelpBtn"), 3, 100, 0xFF000000);
    options.width = 100;
    options.height = 320;  // ratio 0.25: the 3-wide bitmap would become 0 wide
    start();
    proxy->resizeBitmaps();
    runner->advance(1099);
    try {
        runner->advance(1);
        FAIL() << "no error for a bitmap that cannot be scaled";
    } catch (const platform::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("MenuViewHelpBtn.png"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Invalid width and height: 0x25"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace tantrum
