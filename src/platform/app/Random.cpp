/*
 * Draws numbers from the script first and the seeded engine otherwise; between() builds on
 * random(), so scripted draws steer it too.
 */
#include "platform/app/Random.hpp"

#include <chrono>
#include <cmath>

namespace platform {

double Random::random() {
    if (script_)
        if (const std::optional<double> scripted = script_())
            return *scripted;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
    // result stays below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Random::between(int a, int b) {
    // For 1 to 6, a draw of 0.5 gives floor(0.5 * 6 + 1) = 4. floor() matters below zero, where a
    // plain cast would round towards zero.
    return static_cast<int>(std::floor(random() * (1.0 + b - a) + a));
}

std::uint64_t Random::clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace platform
