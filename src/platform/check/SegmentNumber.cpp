/*
 * Turns a number into filled rectangles: the value is written out as decimal text, each character
 * picks a set of segment bits, and each bit set becomes one rectangle. A change of value clears
 * the shape and draws all digits afresh, with lengths taken as shares of the digit height so that
 * the display scales as a whole.
 */
#include "platform/check/SegmentNumber.hpp"

#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Segment bits: a top, b top right, c bottom right, d bottom, e bottom left, f top left,
// g middle.
constexpr int SEG_A = 1, SEG_B = 2, SEG_C = 4, SEG_D = 8, SEG_E = 16, SEG_F = 32, SEG_G = 64;
// Indexed by the digit itself, so the order of the entries matters.
constexpr int DIGITS[10] = {
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F,          // 0
    SEG_B | SEG_C,                                          // 1
    SEG_A | SEG_B | SEG_G | SEG_E | SEG_D,                  // 2
    SEG_A | SEG_B | SEG_G | SEG_C | SEG_D,                  // 3
    SEG_F | SEG_G | SEG_B | SEG_C,                          // 4
    SEG_A | SEG_F | SEG_G | SEG_C | SEG_D,                  // 5
    SEG_A | SEG_F | SEG_G | SEG_E | SEG_C | SEG_D,          // 6
    SEG_A | SEG_B | SEG_C,                                  // 7
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F | SEG_G,  // 8
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_F | SEG_G,          // 9
};
constexpr double WIDTH_SHARE = 0.5;     // digit width / height
constexpr double STROKE_SHARE = 0.1;    // segment thickness / height
constexpr double SPACING_SHARE = 0.25;  // gap between digits / height

}  // namespace

SegmentNumber::SegmentNumber(double digitHeight, std::uint32_t argb)
    : height_(digitHeight), argb_(argb) {
    // Needed here because setValue(0) on a new object returns early, the stored value being 0
    // already.
    draw();
}

void SegmentNumber::setValue(long value) {
    if (value == value_)
        return;
    value_ = value;
    draw();
}

void SegmentNumber::draw() {
    clear();
    // The sign is taken off first, so the text holds digits only and each character is a valid
    // index into the table.
    std::string text = std::to_string(std::labs(value_));
    double left = 0, advance = height_ * (WIDTH_SHARE + SPACING_SHARE);
    // The minus is a lone middle segment that takes a full digit's place: at height 100, -12 puts
    // it at 0, the 1 at 75 and the 2 at 150.
    if (value_ < 0) {
        drawDigit(SEG_G, left);
        left += advance;
    }
    for (char c : text) {
        drawDigit(DIGITS[c - '0'], left);
        left += advance;
    }
}

void SegmentNumber::drawDigit(int segments, double left) {
    double w = height_ * WIDTH_SHARE, t = height_ * STROKE_SHARE, h = height_, m = h / 2;
    struct Segment {
        int bit;
        Rect r;
    };
    // At height 100 a digit is 50 wide with strokes of 10: the upright segments meet at 50, and
    // the middle one spans 45 to 55.
    const Segment all[] = {
        {SEG_A, {left, 0, w, t}},         {SEG_B, {left + w - t, 0, t, m}},
        {SEG_C, {left + w - t, m, t, m}}, {SEG_D, {left, h - t, w, t}},
        {SEG_E, {left, m, t, m}},         {SEG_F, {left, 0, t, m}},
        {SEG_G, {left, m - t / 2, w, t}},
    };
    for (const Segment& s : all)
        if (segments & s.bit)
            fillRect(s.r, argb_);
}

}  // namespace platform
