/*
 * Maps identities and recording names to paths under one asset directory and checks that the files
 * behind them can be used. required builds the full list, missing filters it by trying to open
 * each file, and check turns the result into a single error. The contents of recordings are looked
 * at only once no file is missing.
 */
#include "action/model/AssetFiles.hpp"

#include <fstream>
#include <string>

#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "platform/Errors.hpp"
#include "platform/audio/RecordingFile.hpp"

namespace tantrum {

namespace {

/// A regular file that can be opened for reading.
bool readable(const std::filesystem::path& file) {
    // With an error code, a missing or inaccessible path yields false instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    // Existing is not enough: opening the file also catches one without read permission.
    std::ifstream in(file, std::ios::binary);
    return in.good();
}

}  // namespace

std::filesystem::path AssetFiles::bitmap(std::string_view identity) const {
    return platform::fileNamed(dir_ / "bitmaps", identity, ".png");
}

std::filesystem::path AssetFiles::atlas(std::string_view identity) const {
    return platform::fileNamed(dir_ / "atlases", identity, ".json");
}

std::filesystem::path AssetFiles::sound(std::string_view recording) const {
    return platform::recordingFile(dir_ / "sounds", recording);
}

std::vector<std::filesystem::path> AssetFiles::required() const {
    // This order decides which file check names first: bitmaps, then atlases, then recordings.
    std::vector<std::filesystem::path> files;
    for (auto identity : BITMAP_IDENTITIES)
        files.push_back(bitmap(identity));
    for (auto identity : BITMAPS_WITH_ATLAS_FILES)
        files.push_back(atlas(identity));
    for (const auto& recording : allRecordingNames())
        files.push_back(sound(recording));
    return files;
}

std::vector<std::filesystem::path> AssetFiles::missing() const {
    std::vector<std::filesystem::path> absent;
    for (const auto& file : required())
        if (!readable(file))
            absent.push_back(file);
    return absent;
}

void AssetFiles::check() const {
    const auto absent = missing();
    if (absent.empty()) {
        checkRecordings();
        return;
    }
    std::string why = "is missing or cannot be read";
    // The message names one file and counts the rest: with 4 absent it mentions 3 others.
    if (absent.size() > 1)
        why += " (" + std::to_string(absent.size() - 1) + " other asset files are missing too)";
    throw platform::AssetError(absent.front(), why);
}

void AssetFiles::checkRecordings() const {
    for (const auto& recording : allRecordingNames()) {
        const auto file = sound(recording);
        // Stops at the first recording without samples, so later ones are not reported in the same
        // run.
        if (!platform::recordingHoldsSamples(file))
            throw platform::AssetError(file, "holds no samples");
    }
}

}  // namespace tantrum
