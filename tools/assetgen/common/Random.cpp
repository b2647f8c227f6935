/*
 * Hashes the seed text into a state that each draw advances and scrambles.
 */
#include "common/Random.hpp"

namespace assetgen {

Random::Random(std::string_view seed) : state_(0xcbf29ce484222325ull) {
    for (unsigned char c : seed)
        state_ = (state_ ^ c) * 0x100000001b3ull;
}

double Random::uniform() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Keeps 53 bits, as many as a double holds exactly, so 1 is never reached.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace assetgen
