/*
 * Pushes one reading through an accelerometer and checks that a listener gets it as a record with
 * x, y and z and that last() keeps it.
 */
#include "platform/input/Accelerometer.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
