#pragma once
// The pictures and the sound of the platform check, made in code (no asset files).

#include <filesystem>
#include <memory>

#include "platform/display/BitmapData.hpp"

namespace platform {

/// Makes the check's tile and beep.
class CheckArtwork {
  public:
    /// A square tile of `size` pixels made from fills, a rectangle copy and a rotated,
    /// smoothed draw. Its marks are asymmetric, so rotation and mirroring show.
    static std::shared_ptr<BitmapData> tile(int size);
    /// Writes a short beep (16-bit mono PCM WAV at 22 050 Hz) to `file`.
    static void writeBeep(const std::filesystem::path& file);
    /// Length of the beep in ms.
    static constexpr double BEEP_MS = 120;
};

}  // namespace platform
