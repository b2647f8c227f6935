// The particles on the virtual clock with a seeded random source: flame, puffs, bolts and
// the sock.

#include <gmock/gmock.h>

#include <cmath>

#include "ToolsFixture.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/vo/EmitterGrids.hpp"
#include "action/view/components/gameview/emmiters/EmmiterFire.hpp"
#include "action/view/components/gameview/emmiters/EmmiterSmoke.hpp"
#include "action/view/components/gameview/emmiters/EmmiterSock.hpp"
#include "action/view/components/gameview/emmiters/EmmiterThunder.hpp"
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"
#include "platform/app/Random.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/tween/Tweens.hpp"

namespace tantrum::tools {
namespace {

using ::testing::ElementsAreArray;

// Indices for show(). They are not consecutive: 3 and 4 choose no tool, as the last test shows.
constexpr int FIRE = 0, THUNDER = 1, TOXIC = 2, SOCKS = 5;
// Shared with the tests that run a second generator beside the layer's own and expect the same
// draws from it.
constexpr std::uint64_t SEED = 3;
/// The flame moves one cell every 12 ms; a particle goes 2000 ms after its end.
constexpr double FLAME_STEP_MS = 12;
constexpr double REMOVAL_MS = 2000;

class EmmiterTest : public ToolsFixture {
  protected:
    // The small stage of most tests. Those that check places on 800 x 1280 call start() again and
    // replace it.
    void SetUp() override { start(400, 640, SEED); }

    // Finds every particle of one type still in the layer, including ended ones on their way out,
    // whereas flame(), puff(), bolt() and sock() give the current one.
    template <class Particle>
    std::vector<std::shared_ptr<Particle>> inLayer() const {
        std::vector<std::shared_ptr<Particle>> found;
        for (const auto& child : emmiters().children())
            if (auto p = std::dynamic_pointer_cast<Particle>(child))
                found.push_back(p);
        return found;
    }

    /// The flame's counter after each of `steps` more 12 ms steps.
    std::vector<int> flameSteps(EmmiterFire& flame, int steps) {
        std::vector<int> seen;
        for (int i = 0; i < steps; ++i) {
            run().advance(FLAME_STEP_MS);
            seen.push_back(flame.counter());
            // While the flame can be seen, the cell drawn must match the counter. After the
            // closing it is hidden and the cell no longer matters.
            if (flame.visible() && flame.counter() < 80) {
                EXPECT_EQ(cellOn(flame), flame.counter());
            }
        }
        return seen;
    }
};

// Both ends are included: range(23, 27) gives five values, and from greater than to gives none.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// Joins two sequences, so an expected run of the counter can be written in the order it is played.
// The left side is taken by value and extended.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(EmmiterTest, NoToolDrawsNothing) {
    emmiters().runEmmiters();
    run().advance(500);
    EXPECT_EQ(emmiters().numChildren(), 0u);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(emmiters().currentFx(), EmmitersManager::FX_NONE);
}

TEST_F(EmmiterTest, FlameOpensThenLoopsUntilItEnds) {
    // show() only picks the tool; the particle is made by runEmmiters(), so the order matters.
    emmiters().show(FIRE);
    emmiters().runEmmiters();
    auto flame = emmiters().flame();
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->variant(), EmmiterFire::VARIANT_LOOP);
    EXPECT_EQ(flame->scaleX(), 4);
    EXPECT_EQ(flame->canvas()->width(), 62);  // 250 / 2 x 0.5, cut
    EXPECT_EQ(flame->canvas()->height(), 47);
    // 85 steps: the opening 1 to 22, two full rounds of the loop 23 to 51 with 29 cells each, and
    // the first five cells of a third round.
    EXPECT_THAT(flameSteps(*flame, 22 + 29 + 29 + 5),
                ElementsAreArray(range(1, 22) + range(23, 51) + range(23, 51) + range(23, 27)));
}

/// Steps before the flame is ended; the closing always runs 54 to 78.
class FlameEndTest : public EmmiterTest, public ::testing::WithParamInterface<int> {};

TEST_P(FlameEndTest, AnEndedFlameClosesVanishesAndGoesTwoSecondsLater) {
    const int endAfter = GetParam();
    emmiters().show(FIRE);
    emmiters().runEmmiters();
    auto flame = emmiters().flame();
    flameSteps(*flame, endAfter);
    emmiters().stopEmmiters();
    EXPECT_EQ(flame->variant(), EmmiterFire::VARIANT_END);
    const int position = flame->counter();
    // Ended before position 18, the flame first plays on to 18; from 18 on it jumps straight to
    // the closing at 54. Ended at 3 it takes 15 + 25 + 2 = 42 steps, ended at 40 only 27.
    const std::vector<int> beforeClosing =
        position < 18 ? range(position + 1, 18) : std::vector<int>{};
    // The second 79 shows that the counter stands still once the closing is over.
    const auto expected = beforeClosing + range(54, 78) + std::vector<int>{79, 79};
    EXPECT_THAT(flameSteps(*flame, static_cast<int>(expected.size())), ElementsAreArray(expected));
    EXPECT_FALSE(flame->visible());
    EXPECT_FALSE(flame->stepping());

    // The removal time runs from the call to stopEmmiters() and not from the last cell. The steps
    // already played are taken off, so the two checks fall at 1999 and 2001 ms after the end.
    const double sinceEnd = static_cast<double>(expected.size()) * FLAME_STEP_MS;
    run().advance(REMOVAL_MS - sinceEnd - 1);
    EXPECT_EQ(flame->parent(), &emmiters());
    run().advance(2);
    EXPECT_EQ(flame->parent(), nullptr);
    EXPECT_TRUE(flame->canvas()->released());
    EXPECT_EQ(emmiters().numChildren(), 0u);
}

// In the opening before position 19, at 18, inside the opening after it, in the loop.
INSTANTIATE_TEST_SUITE_P(Positions, FlameEndTest, ::testing::Values(3, 10, 18, 20, 40, 51),
                         [](const auto& info) { return "After" + std::to_string(info.param); });

TEST_F(EmmiterTest, FlameStoppedAtOnceGoesAtOnce) {
    emmiters().show(FIRE);
    emmiters().runEmmiters();
    run().advance(100);
    // This pointer keeps the flame alive after the layer has let it go, so its state can still be
    // read below.
    auto flame = emmiters().flame();
    emmiters().stopEmmiters(true);
    EXPECT_EQ(flame->parent(), nullptr);
    EXPECT_TRUE(flame->removed());
    EXPECT_FALSE(flame->stepping());
    EXPECT_FALSE(flame->removalPending());
    EXPECT_EQ(emmiters().flame(), nullptr);
}

// The first flame ends at 300 ms and is due to go at 2300 ms; the second starts at 800 ms. At 2400
// ms only the second may be left, so the removal must hit its own flame and not the current one.
TEST_F(EmmiterTest, OlderFlamesRemoveThemselves) {
    emmiters().show(FIRE);
    emmiters().runEmmiters();
    run().advance(300);
    emmiters().stopEmmiters();
    run().advance(500);
    emmiters().runEmmiters();
    EXPECT_EQ(inLayer<EmmiterFire>().size(), 2u);
    run().advance(1600);
    EXPECT_EQ(inLayer<EmmiterFire>().size(), 1u) << "the older one went 2 s after its end";
    EXPECT_EQ(emmiters().flame()->variant(), EmmiterFire::VARIANT_LOOP);
}

TEST_F(EmmiterTest, FlameStandsAboveTheStageMiddle) {
    start(800, 1280, SEED);
    emmiters().show(FIRE);
    emmiters().runEmmiters();
    auto flame = emmiters().flame();
    EXPECT_EQ(flame->width(), 500);
    EXPECT_EQ(flame->x(), 150);  // 400 - 250
    EXPECT_EQ(flame->y(), 362);  // 640 - 190 - 2 x 44
}

// Stopping cancels the next puff but leaves the one in the air. The puff moves on every 15 ms: 700
// / 15 gives position 46, 870 / 15 gives 58, and the step at 885 ms takes it away.
TEST_F(EmmiterTest, AShortPressWithGasGivesOnePuffThatPlaysToItsEnd) {
    emmiters().show(TOXIC);
    emmiters().runEmmiters();
    run().advance(200);
    emmiters().stopEmmiters();
    EXPECT_THAT(sounds(), ElementsAreArray({SoundEvent::EFFECTS_SMOKE_SOUND}));
    auto puffs = inLayer<EmmiterSmoke>();
    ASSERT_EQ(puffs.size(), 1u);
    auto puff = puffs.front();
    EXPECT_FALSE(emmiters().puffPending());

    run().advance(500);  // 700 ms: position 46
    EXPECT_EQ(puff->parent(), &emmiters());
    EXPECT_TRUE(puff->visible());
    EXPECT_EQ(puff->counter(), 46);
    EXPECT_EQ(cellOn(*puff), 46);
    run().advance(170);  // 870 ms: the last position, 58
    EXPECT_EQ(puff->counter(), 58);
    run().advance(15);
    EXPECT_EQ(puff->parent(), nullptr) << "gone at its end, before the 2 s removal";
    EXPECT_FALSE(puff->removalPending());
    EXPECT_TRUE(puff->canvas()->released());
    run().advance(2000);
    EXPECT_EQ(sounds().size(), 1u);
    EXPECT_EQ(emmiters().numChildren(), 0u);
}

/// The four places a puff or bolt can take: mirrored, upper.
struct Place {
    bool mirror, upper;
};

// Draw 1 is mirrored and lower, 2 mirrored and upper, 3 plain and lower, 4 plain and upper.
Place placeOf(int draw) {
    return {draw <= 2, draw % 2 == 0};
}

TEST_F(EmmiterTest, TheGasStreamPuffsEveryThreeToSixHundredMillisecondsWithItsDraws) {
    std::vector<double> puffScales;
    std::vector<double> puffYs;
    // Reads scale and height at the moment of the sound, so the new puff must already be current
    // and in place when its sound is raised.
    const platform::Handle grab =
        screen().addListener(SoundEvent::PLAY_SOUND, [&](platform::Event&) {
            puffScales.push_back(emmiters().puff()->scaleX());
            puffYs.push_back(emmiters().puff()->y());
        });
    emmiters().show(TOXIC);
    emmiters().runEmmiters();
    // Looks into the layer every 5 ms, more often than a puff changes position, so a finished puff
    // that stayed hidden or ran past 58 would be caught.
    for (int ms = 0; ms < 5000; ms += 5) {
        run().advance(5);
        for (const auto& puff : inLayer<EmmiterSmoke>()) {
            ASSERT_TRUE(puff->visible());
            ASSERT_LE(puff->counter(), 58);
        }
    }
    emmiters().stopEmmiters();

    // The same seed draws the same delays and places, in the order delay, place.
    platform::Random random(SEED);
    // 320 is the middle of the 640 high stage. The lower place comes to 259 and the upper one to
    // 109.
    const double lowerY = std::trunc(320 - 2 * 47 + 55 - 22);
    const double upperY = std::trunc(320 - 2 * 47 - 95 - 22);
    // The first puff comes at the start and the gaps are at most 600 ms, so the ninth is due by
    // 4800 ms.
    ASSERT_GE(soundTimes().size(), 9u);
    for (std::size_t i = 0; i < soundTimes().size(); ++i) {
        // Both values are drawn in every round, even in the last one, where the delay has no next
        // puff to be compared with. Leaving one out would shift all later draws.
        const int delay = random.between(300, 600);
        const Place place = placeOf(random.between(1, 4));
        EXPECT_EQ(puffScales[i], place.mirror ? -4 : 4) << i;
        EXPECT_EQ(puffYs[i], place.upper ? upperY : lowerY) << i;
        if (i + 1 < soundTimes().size()) {
            EXPECT_EQ(soundTimes()[i + 1] - soundTimes()[i], delay) << i;
        }
    }
    run().advance(2100);
    EXPECT_EQ(emmiters().numChildren(), 0u) << "no finished puff is left behind";
    EXPECT_FALSE(emmiters().puffPending());
}

// Steps of 1 ms give the exact time of each change and prove that there is no moment with two
// bolts or none.
TEST_F(EmmiterTest, ExactlyOneBoltIsReplacedEveryOneToTwoHundredMilliseconds) {
    emmiters().show(THUNDER);
    emmiters().runEmmiters();
    platform::Random random(SEED);
    std::vector<int> expectedDelays;
    std::vector<double> changes;
    const EmmiterThunder* last = emmiters().bolt().get();
    for (int ms = 1; ms <= 3000; ++ms) {
        run().advance(1);
        const auto bolts = inLayer<EmmiterThunder>();
        ASSERT_EQ(bolts.size(), 1u) << "at " << ms << " ms";
        if (bolts.front().get() != last) {
            changes.push_back(ms);
            last = bolts.front().get();
        }
    }
    // Delays of 200 ms at most give at least 15 changes in 3000 ms, so 14 leaves one to spare.
    ASSERT_GE(changes.size(), 14u);
    double previous = 0;
    for (double at : changes) {
        const int delay = random.between(100, 200);
        // The place is not checked here, but it has to be drawn to keep this generator in step
        // with the layer's own.
        random.between(1, 4);
        EXPECT_EQ(at - previous, delay);
        previous = at;
    }
    EXPECT_LE(emmiters().bolt()->counter(), 6) << "only a bolt's first frames are seen";
}

class BoltStopTest : public EmmiterTest, public ::testing::WithParamInterface<bool> {};

// The flag passed to stopEmmiters() makes no difference for a bolt: unlike a flame it has no
// closing to play. The wait of 1000 ms is far beyond the longest delay, so a timer still running
// would bring a new bolt.
TEST_P(BoltStopTest, StoppingRemovesTheBoltAtOnceAndStartsNoNewOne) {
    emmiters().show(THUNDER);
    emmiters().runEmmiters();
    run().advance(450);
    auto bolt = emmiters().bolt();
    emmiters().stopEmmiters(GetParam());
    EXPECT_EQ(bolt->parent(), nullptr);
    EXPECT_EQ(bolt->variant(), AbstractEmmiter::VARIANT_END);
    EXPECT_FALSE(emmiters().boltPending());
    run().advance(1000);
    EXPECT_EQ(emmiters().numChildren(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Gently, BoltStopTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gently" : "AtOnce"; });

/// Mirror, upper, then the expected x and y of a puff and of a bolt on 800 x 1280.
using FlipCase = std::tuple<bool, bool, double, double, double, double>;
class FlipTest : public EmmiterTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipTest, FlipPlacesPuffsAndBoltsBesideTheMiddle) {
    const auto [mirror, upper, puffX, puffY, boltX, boltY] = GetParam();
    start(800, 1280, SEED);
    // The particles' sources point to these local atlases, so the atlases must live as long as the
    // particles do.
    const Atlas smoke = smokeAtlas(), thunder = thunderAtlas();
    auto puff = std::make_shared<EmmiterSmoke>(
        EmmiterSource{emmiters().sheetSmoke, &smoke, 1, run().clock().ref()});
    auto bolt = std::make_shared<EmmiterThunder>(
        EmmiterSource{emmiters().sheetThunder, &thunder, 1, run().clock().ref()});
    emmiters().addChild(puff);
    emmiters().addChild(bolt);
    puff->flip(mirror, upper);
    bolt->flip(mirror, upper);
    // Mirroring turns only the horizontal scale negative. The picture then extends to the left of
    // x, which is why x moves to the other side: 137 becomes 662.
    EXPECT_EQ(puff->scaleX(), mirror ? -4 : 4);
    EXPECT_EQ(puff->scaleY(), 4);
    EXPECT_EQ(puff->x(), puffX);
    EXPECT_EQ(puff->y(), puffY);
    EXPECT_EQ(bolt->x(), boltX);
    EXPECT_EQ(bolt->y(), boltY);
    // The layer would keep both beyond this function, while the atlases they point to end with it.
    puff->destroyNow();
    bolt->destroyNow();
}

// Puff canvas 125 x 95, bolt canvas 137 x 27, lift 44.
INSTANTIATE_TEST_SUITE_P(Places, FlipTest,
                         ::testing::Values(FlipCase{false, false, 137, 516, 131, 627},
                                           FlipCase{false, true, 137, 216, 131, 452},
                                           FlipCase{true, false, 662, 516, 668, 627},
                                           FlipCase{true, true, 662, 216, 668, 452}),
                         [](const auto& info) {
                             // Joins the two flags into names such as MirroredUpper, so each of
                             // the four places has its own test name.
                             return std::string(std::get<0>(info.param) ? "Mirrored" : "Plain") +
                                    (std::get<1>(info.param) ? "Upper" : "Lower");
                         });

class SockTest : public EmmiterTest {
  protected:
    static constexpr double PX = 200, PY = 300;

    /// Chooses socks, puts the finger down and starts the sock as the dungeon would.
    std::shared_ptr<EmmiterSock> startSock() {
        // The finger must be down before runEmmiters(), because the sock appears where the finger
        // is.
        emmiters().show(SOCKS);
        run().down(PX, PY);
        emmiters().runEmmiters();
        return emmiters().sock();
    }
};

TEST_F(SockTest, SockFadesInUnderTheFingerAndSwings) {
    auto sock = startSock();
    ASSERT_TRUE(sock);
    EXPECT_EQ(sock->x(), PX);
    EXPECT_EQ(sock->y(), PY);
    EXPECT_EQ(sock->alpha(), 0);
    EXPECT_EQ(emmiters().itemSockBitmap->parent(), sock.get());
    EXPECT_EQ(emmiters().itemSockBitmap->x(), -10);  // half of its 20 pixels
    EXPECT_EQ(emmiters().itemSockBitmap->y(), -10);  // a quarter of its 40
    EXPECT_TRUE(emmiters().sockAllowed());
    EXPECT_TRUE(emmiters().swinging());
    // A swing takes 15 frames. By the end of the first one the fade-in is over too, and from there
    // the sock turns between 30 and -30 degrees.
    frames(15);
    EXPECT_EQ(sock->alpha(), 1);
    EXPECT_EQ(sock->rotation(), 30);
    frames(15);
    EXPECT_EQ(sock->rotation(), -30);
    frames(15);
    EXPECT_EQ(sock->rotation(), 30);

    // The first move lands on the sock and takes it along. The second lies far outside it, so the
    // sock keeps its place.
    run().move(PX + 2, PY + 5);
    EXPECT_EQ(sock->x(), PX + 2) << "the sock follows a finger on it";
    EXPECT_EQ(sock->y(), PY + 5);
    run().move(20, 20);
    EXPECT_EQ(sock->x(), PX + 2) << "a move away from the sock does not reach it";
}

// A gentle stop forbids new socks at once but lets the current swing run out; the fade starts only
// after that.
TEST_F(SockTest, ASockStoppedGentlyFinishesItsSwingThenFadesAndGoes) {
    auto sock = startSock();
    frames(15 + 15 + 6);  // a sixth into the third swing
    emmiters().stopEmmiters();
    EXPECT_FALSE(emmiters().sockAllowed());
    EXPECT_FALSE(emmiters().swinging());
    // Together with the 6 frames before the stop this makes 14 of the swing's 15, so the next
    // frame must end it at 30 degrees.
    frames(8);
    EXPECT_EQ(sock->alpha(), 1) << "still swinging";
    EXPECT_NE(sock->rotation(), 30);
    frames(1);
    EXPECT_EQ(sock->rotation(), 30) << "the swing ended";
    frames(8);
    EXPECT_GT(sock->alpha(), 0);
    EXPECT_LT(sock->alpha(), 1);
    frames(10);
    EXPECT_EQ(sock->parent(), nullptr);
    EXPECT_EQ(emmiters().numChildren(), 0u);
    EXPECT_EQ(run().runtime().tweens.count(), 0u);
}

TEST_F(SockTest, ASockStoppedAtOnceGoesAtOnce) {
    auto sock = startSock();
    frames(20);
    emmiters().stopEmmiters(true);
    EXPECT_EQ(sock->parent(), nullptr);
    // The tweens must be cancelled along with the removal, or they would go on moving a sock that
    // is no longer shown.
    EXPECT_FALSE(sock->animating());
    EXPECT_EQ(emmiters().numChildren(), 0u);
    EXPECT_EQ(run().runtime().tweens.count(), 0u);
}

// Lifting the finger ends this sock but not the permission for the next one, which only
// stopEmmiters() takes back. The 40 frames cover the 10 left of the second swing and the fade.
TEST_F(SockTest, ReleasingOnTheSockEndsItsSwinging) {
    auto sock = startSock();
    frames(20);
    run().up(PX, PY);
    EXPECT_FALSE(emmiters().swinging());
    EXPECT_TRUE(emmiters().sockAllowed());
    frames(40);
    EXPECT_EQ(sock->parent(), nullptr);
}

// There is a single sock picture, and it passes to the newest sock. The first one stays behind
// empty and must still leave the layer, which the last check covers.
TEST_F(SockTest, APressOnTheSockWhileAllowedMakesANewSock) {
    auto first = startSock();
    frames(20);
    run().down(PX, PY);
    auto second = emmiters().sock();
    ASSERT_NE(second, first);
    EXPECT_EQ(emmiters().itemSockBitmap->parent(), second.get());
    EXPECT_EQ(first->numChildren(), 0u);
    emmiters().stopEmmiters();
    frames(60);
    EXPECT_EQ(emmiters().numChildren(), 0u);
}

// A reset leaves the flame its closing and the usual two seconds. The count of 1 after
// runEmmiters() is that old flame: without a tool no new one is made.
TEST_F(EmmiterTest, ResetEndsGentlyAndForgetsTheTool) {
    emmiters().show(FIRE);
    emmiters().runEmmiters();
    run().advance(100);
    auto flame = emmiters().flame();
    emmiters().reset();
    EXPECT_EQ(emmiters().currentFx(), EmmitersManager::FX_NONE);
    EXPECT_EQ(flame->variant(), EmmiterFire::VARIANT_END);
    EXPECT_EQ(flame->parent(), &emmiters());
    emmiters().runEmmiters();
    EXPECT_EQ(emmiters().numChildren(), 1u);
    run().advance(2000);
    EXPECT_EQ(emmiters().numChildren(), 0u);
}

// The unknown indices come after the known ones, so they must replace the tool chosen before and
// not leave it standing.
TEST_F(EmmiterTest, ShowOnlyChoosesTheTool) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "FxFire"}, {1, "FxThunder"}, {2, "FxToxic"}, {5, "FxSocks"},
        {3, "FxNone"}, {4, "FxNone"},    {-1, "FxNone"}};
    for (const auto& [index, fx] : cases) {
        emmiters().show(index);
        EXPECT_EQ(emmiters().currentFx(), fx) << index;
    }
    EXPECT_EQ(emmiters().numChildren(), 0u);
}

}  // namespace
}  // namespace tantrum::tools
