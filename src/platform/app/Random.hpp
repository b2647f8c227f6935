#pragma once
// The one random source of a run; every random draw of the game goes through it.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace platform {

/// Seeded uniform source. The same seed gives the same sequence on every machine.
class Random {
  public:
    /// A scripted draw: a value in [0, 1) to return, or none to draw from the sequence.
    using Script = std::function<std::optional<double>()>;

    explicit Random(std::uint64_t seed) : engine_(seed) {}
    /// Uniform in [0, 1), 53 random bits; a value the script gives instead, if any.
    double random();
    /// A whole number from a to b inclusive: floor(random() * (1 + b - a) + a).
    int between(int a, int b);
    /// A seed from the system clock (used when no --seed is given).
    static std::uint64_t clockSeed();
    /// Test seam: from now on each draw first asks `script` (empty: no script). A test
    /// chooses one outcome through it (the draw at a given moment) whatever the number
    /// of draws before; a draw the script leaves to the sequence advances it as usual.
    void script(Script script) { script_ = std::move(script); }

  private:
    std::mt19937_64 engine_;
    Script script_;
};

}  // namespace platform
