/*
 * Takes screenshots of a headless stage and measures them for tests: the mean colour of a region,
 * and the rectangle in which two shots differ. A footprint comes from shooting the stage, hiding
 * the objects, shooting again and comparing the two pictures. The assertion helpers then compare
 * such rectangles and colours with expected ones and print both values on failure.
 */
#include "support/Picture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace tantrum::testing {

namespace {

int channel(std::uint32_t argb, int shift) {
    // The signed result lets callers subtract two channels without unsigned wrap-around.
    return static_cast<int>((argb >> shift) & 0xFFu);
}

// The largest gap in a single channel, not a sum: 0xFF102030 against 0xFF182010 has gaps 0, 8, 0
// and 32, so the result is 32. Alpha counts like the colours.
int distance(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift : {24, 16, 8, 0})
        worst = std::max(worst, std::abs(channel(p, shift) - channel(q, shift)));
    return worst;
}

std::string describe(const platform::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "{%g, %g, %g, %g}", r.x, r.y, r.w, r.h);
    return text;
}

std::string hex(std::uint32_t argb) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", argb);
    return text;
}

}  // namespace

Picture Picture::shoot(platform::HeadlessRunner& runner, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    runner.shot(file);
    return Picture(platform::BitmapData::loadPng(file));
}

int Picture::width() const {
    return data_->width();
}

int Picture::height() const {
    return data_->height();
}

std::uint32_t Picture::at(int x, int y) const {
    return data_->getPixel(x, y);
}

std::uint32_t Picture::meanColour(const platform::Rect& r) const {
    // Edges are cut to whole pixels and the far edge is exclusive: x 1.5 with width 3 ends at 4.5,
    // so columns 1 to 3 are read.
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    const int x1 = std::min(width(), static_cast<int>(r.right()));
    const int y1 = std::min(height(), static_cast<int>(r.bottom()));
    double sums[4] = {0, 0, 0, 0};
    double count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = at(x, y);
            for (int c = 0; c < 4; ++c)
                sums[c] += channel(p, 24 - 8 * c);
            ++count;
        }
    // A region that is empty or wholly outside the picture gives 0 instead of a division by zero.
    if (count == 0)
        return 0;
    std::uint32_t mean = 0;
    // Rounds to nearest, so a channel averaging 127.5 becomes 128; c = 0 is alpha, as in the sums
    // above.
    for (int c = 0; c < 4; ++c)
        mean |= static_cast<std::uint32_t>(std::lround(sums[c] / count)) << (24 - 8 * c);
    return mean;
}

platform::Rect Picture::differenceFrom(const Picture& other, int tolerance) const {
    // The box starts inside out, so the first differing pixel sets all four edges; right stays -1
    // if there is none.
    int left = width(), top = height(), right = -1, bottom = -1;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (distance(at(x, y), other.at(x, y)) > tolerance) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    // Both edges are inclusive, hence the + 1: columns 10 to 12 are 3 wide.
    return {static_cast<double>(left), static_cast<double>(top),
            static_cast<double>(right - left + 1), static_cast<double>(bottom - top + 1)};
}

platform::Rect footprint(platform::HeadlessRunner& runner, platform::DisplayObject& object,
                         const std::filesystem::path& file) {
    return footprint(runner, std::vector<platform::DisplayObject*>{&object}, file);
}

platform::Rect footprint(platform::HeadlessRunner& runner,
                         const std::vector<platform::DisplayObject*>& objects,
                         const std::filesystem::path& file) {
    // Must be taken before the loop below hides anything.
    const Picture with = Picture::shoot(runner, file);
    // Earlier visibility is kept so that an object already hidden is not switched on afterwards.
    std::vector<bool> shown;
    for (platform::DisplayObject* object : objects) {
        shown.push_back(object->visible());
        object->setVisible(false);
    }
    std::filesystem::path without = file;
    // The second shot gets its own name, cell.png giving cell-without.png, so the first stays on
    // disk for inspection.
    without.replace_filename(file.stem().string() + "-without" + file.extension().string());
    const Picture hidden = Picture::shoot(runner, without);
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->setVisible(shown[i]);
    // Uses the default tolerance of 24, so a pixel changed by exactly 24 is not part of the
    // footprint.
    return with.differenceFrom(hidden);
}

::testing::AssertionResult boundsNear(const platform::Rect& actual, const platform::Rect& expected,
                                      double tolerance) {
    // Compares edges rather than sizes, so errors in position and width cannot add up unnoticed at
    // the far side.
    const bool near = std::abs(actual.x - expected.x) <= tolerance &&
                      std::abs(actual.y - expected.y) <= tolerance &&
                      std::abs(actual.right() - expected.right()) <= tolerance &&
                      std::abs(actual.bottom() - expected.bottom()) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows at " << describe(actual) << ", expected "
                                         << describe(expected) << " within " << tolerance << " px";
}

::testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    if (distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour " << hex(actual) << ", expected " << hex(expected) << " within " << tolerance;
}

}  // namespace tantrum::testing
