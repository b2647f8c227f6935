#include "ModelFixtures.hpp"

#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "action/model/AssetFiles.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::test {

namespace {

constexpr int WAV_RATE = 22050;

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tantrum-models-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWav(const std::filesystem::path& file, double ms) {
    const auto samples = static_cast<std::uint32_t>(WAV_RATE * ms / 1000);
    const std::uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, WAV_RATE);
    put32(wav, WAV_RATE * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, dataBytes);
    wav.append(dataBytes, '\0');
    writeBytes(file, wav);
}

void writePng(const std::filesystem::path& file, int w, int h, std::uint32_t argb) {
    std::filesystem::create_directories(file.parent_path());
    platform::BitmapData(w, h, argb).savePng(file);
}

void writeAllRecordings(const std::filesystem::path& assetDir) {
    const AssetFiles files(assetDir);
    for (const auto& name : allRecordingNames())
        writeWav(files.sound(name), 10);
}

void writeAllBitmaps(const std::filesystem::path& assetDir, int w, int h, int wideW, int wideH) {
    const AssetFiles files(assetDir);
    std::uint32_t colour = 0xFF102030;
    for (auto identity : BITMAP_IDENTITIES) {
        const bool wide = std::find(BITMAPS_TO_CROP.begin(), BITMAPS_TO_CROP.end(), identity) !=
                          BITMAPS_TO_CROP.end();
        writePng(files.bitmap(identity), wide ? wideW : w, wide ? wideH : h, colour);
        colour += 0x00030507;
    }
}

void writeAllAtlases(const std::filesystem::path& assetDir) {
    const AssetFiles files(assetDir);
    for (auto identity : BITMAPS_WITH_ATLAS_FILES)
        writeBytes(files.atlas(identity), R"({"frames":[]})");
}

NoteRecorder::NoteRecorder(std::vector<std::string> names, std::string name)
    : Mediator(std::move(name)), names_(std::move(names)) {}

void NoteRecorder::handle(const Notification& note) {
    notes.push_back(note);
    if (onNote)
        onNote(note);
}

std::shared_ptr<NoteRecorder> NoteRecorder::attach(std::vector<std::string> names,
                                                   std::string name) {
    auto recorder = std::make_shared<NoteRecorder>(std::move(names), std::move(name));
    ApplicationFacade::getInstance().registerController(recorder);
    return recorder;
}

std::vector<std::string> NoteRecorder::names() const {
    std::vector<std::string> heard;
    for (const auto& note : notes)
        heard.push_back(note.name);
    return heard;
}

void attachIdleController(const std::string& name) {
    ApplicationFacade::getInstance().registerController(
        std::make_shared<NoteRecorder>(std::vector<std::string>{}, name));
}

}  // namespace tantrum::test
