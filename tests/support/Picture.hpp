#pragma once
// What a screenshot of the running game shows, for the screenshot tests: a shot read
// back, the colour of a region, and where one display object lands in the picture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Geometry.hpp"

namespace platform {
class BitmapData;
class DisplayObject;
class HeadlessRunner;
}  // namespace platform

namespace tantrum::testing {

/// One picture of the stage as the software renderer drew it.
class Picture {
  public:
    /// Shoots the running stage into `file` and reads the picture back.
    static Picture shoot(platform::HeadlessRunner& runner, const std::filesystem::path& file);

    int width() const;
    int height() const;
    /// Straight ARGB of one pixel (0 outside).
    std::uint32_t at(int x, int y) const;
    /// The mean straight ARGB of the pixels of `r` (clipped to the picture).
    std::uint32_t meanColour(const platform::Rect& r) const;
    /// The smallest rectangle holding every pixel that differs from `other` by more than
    /// `tolerance` in some channel; empty (0 x 0) when none does.
    platform::Rect differenceFrom(const Picture& other, int tolerance = 24) const;

  private:
    explicit Picture(std::shared_ptr<platform::BitmapData> data) : data_(std::move(data)) {}
    std::shared_ptr<platform::BitmapData> data_;
};

/// Where `object` shows in the picture: the difference between a shot with it and one
/// with it hidden (written next to `file` as NAME-without.png). Empty when it shows
/// nowhere: not on the display tree, hidden, or covered.
platform::Rect footprint(platform::HeadlessRunner& runner, platform::DisplayObject& object,
                         const std::filesystem::path& file);
/// The same for several objects hidden together (the sprites of a prisoner).
platform::Rect footprint(platform::HeadlessRunner& runner,
                         const std::vector<platform::DisplayObject*>& objects,
                         const std::filesystem::path& file);

/// Whether `actual` lies within `tolerance` pixels of `expected` on each edge.
::testing::AssertionResult boundsNear(const platform::Rect& actual, const platform::Rect& expected,
                                      double tolerance);

/// Whether two ARGB colours differ by at most `tolerance` in each channel.
::testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance);

}  // namespace tantrum::testing
