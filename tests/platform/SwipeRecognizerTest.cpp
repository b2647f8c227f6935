/*
 * Plays one press, one move and one release into a fresh recognizer and compares the answer with a
 * table: -1 for left, 1 for right, empty for no swipe. Several rows lie just inside or just
 * outside a limit, so a shifted threshold fails under a telling name. A last test covers releases
 * without a press of their own.
 */
#include "platform/input/SwipeRecognizer.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace platform {
namespace {

struct SwipeCase {
    const char* what;
    double dx, dy, ms;
    double strayY;  // farthest vertical distance on the way (one move at mid-time)
    std::optional<int> expected;
};

void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.what;
}

class SwipeRecognizerTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeRecognizerTest, DecidesByTravelSpeedAndDirection) {
    const SwipeCase& c = GetParam();
    SwipeRecognizer r(800);  // at least 64 pixels of travel
    Point start{400, 600};
    r.down(start, 1000);
    r.move({start.x + c.dx / 2, start.y + c.strayY}, 1000 + c.ms / 2);
    EXPECT_EQ(r.up({start.x + c.dx, start.y + c.dy}, 1000 + c.ms), c.expected) << c.what;
}

// 180 pixels in 600 ms is 0.3 per ms and counts, while 150 is 0.25 and does not. 400 in 601 ms is
// fast enough, so it is the duration that rules it out.
const SwipeCase SWIPE_CASES[] = {
    {"quick travel to the left", -100, 0, 100, 0, -1},
    {"quick travel to the right", 100, 0, 100, 0, 1},
    {"in the same instant", 100, 0, 0, 0, 1},
    {"just long enough", 64, 0, 100, 0, 1},
    {"too short", 63, 0, 50, 0, std::nullopt},
    {"slowest speed still taken", 180, 0, 600, 0, 1},
    {"too slow", 150, 0, 600, 0, std::nullopt},
    {"held too long", 400, 0, 601, 0, std::nullopt},
    {"twice as far across as down", 100, 50, 100, 0, 1},
    {"too steep", 100, 51, 100, 0, std::nullopt},
    {"strays down on the way and comes back", 100, 0, 100, 60, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, SwipeRecognizerTest, ::testing::ValuesIn(SWIPE_CASES),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in these names, so the description
                             // cannot be used as it stands.
                             return tantrum::testing::caseName(info.param.what);
                         });

TEST(SwipeRecognizerTest, ReleaseWithoutPressIsNoSwipe) {
    SwipeRecognizer r(800);
    EXPECT_EQ(r.up({0, 0}, 10), std::nullopt);
    r.down({0, 0}, 0);
    EXPECT_EQ(r.up({200, 0}, 100), 1);
    EXPECT_EQ(r.up({400, 0}, 150), std::nullopt);  // one gesture, one answer
}

}  // namespace
}  // namespace platform
