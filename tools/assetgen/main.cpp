// assetgen: draws every bitmap of the game, writes the atlas files and the review
// sheets. Deterministic: the same bytes on every run and machine.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "action/model/vo/BitmapCatalogue.hpp"
#include "common/Registry.hpp"

namespace fs = std::filesystem;

namespace {

// The default nlohmann object sorts its keys, so a frame is written as h, name, w, x, y whatever
// the order here; the frames themselves keep the atlas order.
void writeAtlas(const tantrum::Atlas& atlas, const fs::path& file) {
    nlohmann::json frames = nlohmann::json::array();
    for (const auto& f : atlas)
        frames.push_back({{"name", f.name}, {"x", f.x}, {"y", f.y}, {"w", f.w}, {"h", f.h}});
    std::ofstream out(file);
    out << nlohmann::json{{"frames", frames}}.dump(1) << "\n";
    // A failed open leaves the stream in a failed state and turns the write into a no-op, so this
    // single test reports that case too.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

/// The identities to draw, in catalogue order: the whole catalogue, or those asked for.
/// Returns the first unknown name in `unknown`.
std::vector<std::string> wanted(const std::vector<std::string>& only, std::string& unknown) {
    std::vector<std::string> ids;
    for (const auto& name : only)
        if (std::find(tantrum::BITMAP_IDENTITIES.begin(), tantrum::BITMAP_IDENTITIES.end(), name) ==
            tantrum::BITMAP_IDENTITIES.end()) {
            unknown = name;
            return {};
        }
    // Walking the catalogue instead of the request gives catalogue order and drops repeats: asking
    // for b, a, b yields a, b when the catalogue lists a first.
    for (auto id : tantrum::BITMAP_IDENTITIES)
        if (only.empty() || std::find(only.begin(), only.end(), id) != only.end())
            ids.emplace_back(id);
    return ids;
}

/// Whether the game reads an atlas file for `identity`.
bool hasAtlasFile(const std::string& identity) {
    const auto& list = tantrum::BITMAPS_WITH_ATLAS_FILES;
    return std::find(list.begin(), list.end(), identity) != list.end();
}

/// Checks that a generator gave an atlas exactly when the game reads one.
void checkAtlas(const std::string& identity, const assetgen::GeneratedBitmap& bitmap) {
    // The throw ends in the worker's catch block, which puts the identity in front of the message.
    if (bitmap.atlas.has_value() != hasAtlasFile(identity))
        throw std::logic_error(bitmap.atlas ? "drew an atlas the game does not read"
                                            : "drew no atlas, but the game reads one");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Draws the game's artwork into OUT/bitmaps, OUT/atlases and review sheets."};
    std::string out;
    std::vector<std::string> only;
    bool review = false;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    cli.add_option("--out", out, "output directory")->required();
    cli.add_option("--only", only,
                   "draw just these identities (repeatable; no review sheets unless --review)");
    cli.add_flag("--review", review, "with --only: also write the review sheets of what was drawn");
    cli.add_option("--jobs", jobs, "worker threads (1 to 256)")->check(CLI::Range(1u, 256u));
    CLI11_PARSE(cli, argc, argv);

    std::string unknown;
    const auto ids = wanted(only, unknown);
    if (ids.empty()) {
        std::cerr << "assetgen: " << unknown << " is not a bitmap identity of the game.\n";
        return 2;
    }
    // Missing generators are found before a directory or thread is made, so this exit leaves
    // nothing on disk and the lookup in the workers finds its entry.
    for (const auto& id : ids) {
        if (!assetgen::bitmapGenerators().count(id)) {
            std::cerr << "assetgen: nothing draws " << id << ".\n";
            return 1;
        }
    }
    fs::create_directories(fs::path(out) / "bitmaps");
    fs::create_directories(fs::path(out) / "atlases");

    // Sized before the threads start and not resized later: an index is written by the one worker
    // that claimed it, so the slots need no lock, and pointers into them stay valid for the review
    // sheets.
    std::vector<std::optional<assetgen::GeneratedBitmap>> done(ids.size());
    std::atomic<size_t> next{0};
    std::mutex errorMutex;
    std::string error;
    auto work = [&] {
        // The atomic increment hands out the old value, so no index is claimed twice. With three
        // identities and two workers the claims are 0, 1 and 2; the workers then draw 3 and 4 and
        // stop.
        for (size_t i = next++; i < ids.size(); i = next++) {
            try {
                done[i] = assetgen::bitmapGenerators().at(ids[i])();
                // Checked before either file is written, so a mismatch leaves no new picture for
                // this identity.
                checkAtlas(ids[i], *done[i]);
                done[i]->surface.writePng(fs::path(out) / "bitmaps" / (ids[i] + ".png"));
                if (done[i]->atlas)
                    writeAtlas(*done[i]->atlas, fs::path(out) / "atlases" / (ids[i] + ".json"));
            } catch (const std::exception& e) {
                // An exception leaving a thread function would end the process, so it is kept as
                // text. The worker goes on with the next identity, and a later failure replaces
                // this message.
                std::lock_guard lock(errorMutex);
                error = ids[i] + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < std::min<size_t>(jobs, ids.size()); ++j)
        workers.emplace_back(work);
    // Joining makes the workers' writes visible here, so error and done can be read without the
    // mutex.
    for (auto& w : workers)
        w.join();
    if (!error.empty()) {
        std::cerr << "assetgen: " << error << "\n";
        return 1;
    }
    if (!only.empty() && !review)
        return 0;

    assetgen::BitmapSet set;
    // Each slot holds a value at this point, because a generator that threw would have set error
    // and returned above. The set borrows pointers, so done must outlive it.
    for (size_t i = 0; i < ids.size(); ++i)
        set[ids[i]] = &*done[i];
    for (const auto& [file, sheet] : assetgen::sheetGenerators())
        sheet(set).writePng(fs::path(out) / file);
    return 0;
}
