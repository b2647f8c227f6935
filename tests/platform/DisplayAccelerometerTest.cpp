/*
 * Checks how a reading pushed into an Accelerometer is stored as the last one and handed to
 * listeners as an event with x, y and z. A reading with a part that is not finite changes nothing
 * and is not announced, while large finite values are limited axis by axis.
 */
#include "platform/input/Accelerometer.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(DisplayAccelerometerTest, StoresAndDispatchesEachReading) {
    Accelerometer acc;
    Record got;
    acc.addListener(ev::ACCELEROMETER_UPDATE, [&](Event& e) { got = asRecord(e.value()); })
        .release();
    acc.push({-0.25, 0.5, 1});
    EXPECT_EQ(numberField(got, "x"), -0.25);
    EXPECT_EQ(numberField(got, "y"), 0.5);
    EXPECT_EQ(numberField(got, "z"), 1);
    EXPECT_EQ(acc.last().x, -0.25);
}

TEST(DisplayAccelerometerTest, ImpossibleReadingsAreDroppedAndHugeOnesClampedToAFewG) {
    Accelerometer acc;
    int heard = 0;
    acc.addListener(ev::ACCELEROMETER_UPDATE, [&](Event&) { ++heard; }).release();
    acc.push({0.25, 0, 0});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Acceleration& bad :
         {Acceleration{nan, 0, 0}, Acceleration{0, inf, 0}, Acceleration{0, 0, -inf}})
        acc.push(bad);
    EXPECT_EQ(heard, 1) << "readings that are not numbers never reach the game";
    EXPECT_EQ(acc.last().x, 0.25);

    // 1e39 is finite as a double but beyond a float's range. It is limited to 4 with its sign
    // kept, and 3.5 lies within the limit.
    acc.push({1e39, -1e39, 3.5});
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(acc.last().x, 4.0);
    EXPECT_EQ(acc.last().y, -4.0);
    EXPECT_EQ(acc.last().z, 3.5) << "a real reading is kept as it is";
}

}  // namespace
}  // namespace platform
