// The control panel's hidden health meter: its steps, bands and band reports.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action/events/GameEvent.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "platform/display/Sprite.hpp"
#include "support/CaseName.hpp"

namespace tantrum::dungeon {
namespace {

/// A meter reporting to a screen that records every band report.
class HealthBarTest : public ::testing::Test {
  protected:
    HealthBarTest() {
        // The listener goes in after the meter is built, so only reports from the test's own calls
        // are recorded. The fallback of -1 lies outside the meter's range of 0 to 100 and can't
        // pass for a level.
        heard_ = screen->addListener(GameEvent::HEALTH_UPDATED, [this](platform::Event& e) {
            const platform::Record body = platform::asRecord(e.value());
            reports.push_back(
                {platform::textField(body, "state"), platform::numberField(body, "value", -1)});
        });
    }

    struct Report {
        std::string state;
        double value;
    };

    // The meter takes a raw pointer to the screen, so the screen must be declared first: it is
    // then built before the meter and destroyed after it.
    std::shared_ptr<platform::Sprite> screen = std::make_shared<platform::Sprite>();
    LowerBarHealthBar meter{screen.get()};
    std::vector<Report> reports;

  private:
    // Declared last and so destroyed first, while the reports its handler writes to still exist.
    platform::Handle heard_;
};

TEST_F(HealthBarTest, SettingALevelAddsOneUpwardStepAndTheFirstStepAlwaysReports) {
    meter.healthLevel(50);
    EXPECT_DOUBLE_EQ(meter.health(), 50.33);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].state, "HealthLevel50");
    EXPECT_DOUBLE_EQ(reports[0].value, 50.33);
    EXPECT_FALSE(meter.visible());
}

// A level to set, the direction of the one step taken from it, and the level and band name that
// must result. "none" is not a direction, so the level is only clamped.
struct BandCase {
    double value;
    const char* direction;
    double expected;
    const char* level;
};

class HealthBands : public HealthBarTest, public ::testing::WithParamInterface<BandCase> {};

// A fresh meter reports its first step whatever the band, so exactly one report is due in each
// case.
TEST_P(HealthBands, ClampAndBand) {
    const BandCase c = GetParam();
    meter.healthLevelRemote(c.direction, c.value);
    EXPECT_NEAR(meter.health(), c.expected, 1e-9);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].state, c.level);
}

// The upper edge belongs to the lower band: 33 is still HealthLevel25 and 66 still HealthLevel50,
// while HealthLevel0 and HealthLevel100 are seen only at the exact ends. The step comes before the
// clamp: 33.33 down gives 33, 0.2 down gives -0.13 and so 0, 99.8 up gives 100.13 and so 100.
INSTANTIATE_TEST_SUITE_P(Edges, HealthBands,
                         ::testing::Values(BandCase{33, "none", 33, "HealthLevel25"},
                                           BandCase{33.33, "HealthDown", 33, "HealthLevel25"},
                                           BandCase{66, "none", 66, "HealthLevel50"},
                                           BandCase{99.9, "none", 99.9, "HealthLevel75"},
                                           BandCase{0.2, "HealthDown", 0, "HealthLevel0"},
                                           BandCase{99.8, "HealthUp", 100, "HealthLevel100"},
                                           BandCase{-40, "HealthUp", 0, "HealthLevel0"},
                                           BandCase{250, "none", 100, "HealthLevel100"},
                                           BandCase{-5, "none", 0, "HealthLevel0"}),
                         [](const auto& info) {
                             return "From" + tantrum::testing::caseName(info.param.value) +
                                    tantrum::testing::caseName(info.param.direction);
                         });

// Five steps but two reports: the first step to 0 and the first to 100 change the band, the
// repeats at either end do not.
TEST_F(HealthBarTest, StepsPastTheEndsStayThereAndSendNothing) {
    meter.healthLevelRemote(LowerBarHealthBar::HEALTH_DOWN, 0.2);
    meter.healthUpdate(LowerBarHealthBar::HEALTH_DOWN);
    meter.healthUpdate(LowerBarHealthBar::HEALTH_DOWN);
    EXPECT_EQ(meter.health(), 0);
    meter.healthLevelRemote(LowerBarHealthBar::HEALTH_UP, 99.8);
    meter.healthUpdate(LowerBarHealthBar::HEALTH_UP);
    EXPECT_EQ(meter.health(), 100);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].state, "HealthLevel0");
    EXPECT_EQ(reports[1].state, "HealthLevel100");
}

TEST_F(HealthBarTest, OnlyABandChangeReports) {
    meter.healthLevel(50);
    // Ten steps of 0.33 bring 50.33 down to 47.03, still above 33 and so in the same band.
    for (int i = 0; i < 10; ++i)
        meter.healthUpdate(LowerBarHealthBar::HEALTH_DOWN);
    EXPECT_EQ(reports.size(), 1u);
    // 33.2 - 0.33 = 32.87 crosses the edge at 33, from band 3 (HealthLevel50) to band 2
    // (HealthLevel25).
    meter.healthLevelRemote(LowerBarHealthBar::HEALTH_DOWN, 33.2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].state, "HealthLevel25");
    EXPECT_EQ(meter.band(), 2);
    EXPECT_EQ(meter.previousBand(), 3);
}

TEST_F(HealthBarTest, FromFiftyPointThirtyThreeTheEndsTake153StepsDownAnd151Up) {
    // Counts the steps from 50.33 to an end: 50.33 / 0.33 = 152.5 makes 153 down, 49.67 / 0.33 =
    // 150.5 makes 151 up. The last step overshoots and is clamped to exactly 0 or 100, which is
    // why the loop may compare doubles with !=. The limit of 1000 ends the loop if the end is
    // never met.
    const auto stepsTo = [this](const char* direction, double end) {
        meter.healthLevel(50);
        int steps = 0;
        while (meter.health() != end && steps < 1000) {
            meter.healthUpdate(direction);
            ++steps;
        }
        return steps;
    };
    EXPECT_EQ(stepsTo(LowerBarHealthBar::HEALTH_DOWN, 0), 153);
    EXPECT_EQ(stepsTo(LowerBarHealthBar::HEALTH_UP, 100), 151);
}

TEST_F(HealthBarTest, AnUnknownDirectionOrANonNumberChangesNothingButStillClamps) {
    meter.healthLevel(40);
    meter.healthUpdate("Sideways");
    EXPECT_DOUBLE_EQ(meter.health(), 40.33);
    // The NaN level is dropped and 40.33 kept, but the upward step is still taken, giving 40.66.
    meter.healthLevelRemote(LowerBarHealthBar::HEALTH_UP, std::nan(""));
    EXPECT_DOUBLE_EQ(meter.health(), 40.66);
}

}  // namespace
}  // namespace tantrum::dungeon
