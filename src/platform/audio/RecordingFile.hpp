#pragma once
// Which file holds a recording, and whether it holds any samples: the file format of the
// recordings is the platform's business, not the game's.

#include <filesystem>
#include <string_view>

namespace platform {

/// `dir/name + extension`, without building a temporary path for the extension.
std::filesystem::path fileNamed(const std::filesystem::path& dir, std::string_view name,
                                const char* extension);

/// The file of recording `name` in `dir`: dir/name.wav, or, where the platform ships its
/// recordings compressed (the web build's Ogg Vorbis, to keep the download small),
/// dir/name.ogg when that file is there.
std::filesystem::path recordingFile(const std::filesystem::path& dir, std::string_view name);

/// True when `file` is named as a WAV recording (else it is a compressed one).
bool isWav(const std::filesystem::path& file);

/// True when a recording file holds samples: a WAV whose header says it has some, or a
/// compressed file that is not empty (its decoder checks the rest as it loads). Throws
/// AssetError naming the file when it is missing or, for a WAV, is none.
bool recordingHoldsSamples(const std::filesystem::path& file);

}  // namespace platform
