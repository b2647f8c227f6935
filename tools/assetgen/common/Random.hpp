#pragma once
// A small deterministic random source for the artwork, seeded from a text.

#include <cstdint>
#include <string_view>

namespace assetgen {

/// Pseudo-random numbers (splitmix64) seeded from a name, so a picture comes out the same
/// on every run and machine.
class Random {
  public:
    /// A source whose sequence depends only on `seed`.
    explicit Random(std::string_view seed);

    /// Uniform in [0, 1).
    double uniform();
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    /// Whole number in [0, n).
    int below(int n) { return static_cast<int>(uniform() * n); }
    /// True with probability p.
    bool chance(double p) { return uniform() < p; }

  private:
    std::uint64_t state_;
};

}  // namespace assetgen
