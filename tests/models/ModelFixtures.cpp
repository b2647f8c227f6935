#include "ModelFixtures.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasCatalogue.hpp"
#include "action/model/vo/BitmapVO.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "platform/check/CheckArtwork.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::test {

platform::TempPath tempDir() {
    return platform::TempPath::directory("tantrum-models-");
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // An output stream creates the file but not its folders, so these must exist first.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes exactly as given, without newline translation, which the cut WAV
    // headers rely on; an existing file is replaced, not extended.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads to the end of the file, zero bytes included. A file that cannot be opened gives an
    // empty string, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writePng(const std::filesystem::path& file, int w, int h, std::uint32_t argb) {
    std::filesystem::create_directories(file.parent_path());
    platform::BitmapData(w, h, argb).savePng(file);
}

void writeAllRecordings(const std::filesystem::path& assetDir) {
    const AssetFiles files(assetDir);
    // Only the parent of the path is used, so the name passed does not matter; the folder is made
    // once for all recordings.
    std::filesystem::create_directories(files.sound("").parent_path());
    for (const auto& name : allRecordingNames())
        platform::CheckArtwork::writeBeep(files.sound(name));
}

void writeAllBitmaps(const std::filesystem::path& assetDir, int w, int h, int wideW, int wideH) {
    const AssetFiles files(assetDir);
    std::uint32_t colour = 0xFF102030;
    for (auto identity : BITMAP_IDENTITIES) {
        const bool wide = BitmapVO::isCropped(identity);
        writePng(files.bitmap(identity), wide ? wideW : w, wide ? wideH : h, colour);
        // Each bitmap gets its own colour, so a mix-up between two files can be seen. Over the 80
        // bitmaps the sum reaches 0xFFFEAD59 and never carries into the alpha byte, so all of them
        // stay opaque.
        colour += 0x00030507;
    }
}

void writeAllAtlases(const std::filesystem::path& assetDir) {
    const AssetFiles files(assetDir);
    for (auto identity : BITMAPS_WITH_ATLAS_FILES) {
        nlohmann::json frames = nlohmann::json::array();
        // One pixel at the origin fits a sheet of any size, so these atlases stay valid whatever
        // size the bitmaps were written with.
        for (const auto& name : AtlasCatalogue::requiredFrames(identity))
            frames.push_back({{"name", name}, {"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}});
        writeBytes(files.atlas(identity), nlohmann::json{{"frames", frames}}.dump());
    }
}

NoteRecorder::NoteRecorder(std::vector<std::string> names, std::string name)
    : Mediator(std::move(name)), names_(std::move(names)) {}

void NoteRecorder::handle(const Notification& note) {
    // Stored before the callback runs, so the callback already finds the current notification at
    // the end of `notes`.
    notes.push_back(note);
    if (onNote)
        onNote(note);
}

std::shared_ptr<NoteRecorder> NoteRecorder::attach(std::vector<std::string> names,
                                                   std::string name) {
    auto recorder = std::make_shared<NoteRecorder>(std::move(names), std::move(name));
    // Registration is what makes the notifications arrive, so those sent earlier are not recorded.
    // The facade and the caller share the recorder.
    ApplicationFacade::getInstance().registerController(recorder);
    return recorder;
}

std::vector<std::string> NoteRecorder::names() const {
    std::vector<std::string> heard;
    for (const auto& note : notes)
        heard.push_back(note.name);
    return heard;
}

}  // namespace tantrum::test
