/*
 * Builds a recording's path from a directory and a bare name, and picks by extension how to tell
 * whether the file holds samples. With a compressed extension set, the lookup asks the disk for
 * that file first; otherwise it returns the WAV path unchecked.
 */
#include "platform/audio/RecordingFile.hpp"

#include <string>
#include <system_error>

#include "platform/Errors.hpp"
#include "platform/audio/WavInfo.hpp"

namespace platform {

namespace {

constexpr const char* WAV_EXTENSION = ".wav";

#ifdef __EMSCRIPTEN__
constexpr const char* COMPRESSED_EXTENSION = ".ogg";
#else
constexpr const char* COMPRESSED_EXTENSION = nullptr;
#endif

}  // namespace

std::filesystem::path fileNamed(const std::filesystem::path& dir, std::string_view name,
                                const char* extension) {
    // Appending keeps dots in the name: "a.b" gives "a.b.wav", where replacing the extension would
    // give "a.wav".
    std::string file(name);
    file += extension;
    return dir / file;
}

std::filesystem::path recordingFile(const std::filesystem::path& dir, std::string_view name) {
    if (COMPRESSED_EXTENSION) {
        std::filesystem::path compressed = fileNamed(dir, name, COMPRESSED_EXTENSION);
        std::error_code ec;
        // With an error code a failed query returns false instead of throwing, so the WAV name is
        // used.
        if (std::filesystem::is_regular_file(compressed, ec))
            return compressed;
    }
    return fileNamed(dir, name, WAV_EXTENSION);
}

bool isWav(const std::filesystem::path& file) {
    return file.extension() == WAV_EXTENSION;
}

bool recordingHoldsSamples(const std::filesystem::path& file) {
    if (isWav(file))
        return WavInfo::read(file).lengthMs() > 0;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec)
        throw AssetError(file, "is missing or cannot be read");
    return size > 0;
}

}  // namespace platform
