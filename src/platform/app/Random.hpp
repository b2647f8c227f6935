#pragma once
// The one random source of a run; every random draw of the game goes through it.

#include <cstdint>
#include <random>

namespace platform {

/// Seeded uniform source. The same seed gives the same sequence on every machine.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    /// Uniform in [0, 1), 53 random bits.
    double random() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    /// A whole number from a to b inclusive: floor(random() * (1 + b - a) + a).
    int between(int a, int b);
    /// A seed from the system clock (used when no --seed is given).
    static std::uint64_t clockSeed();

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
