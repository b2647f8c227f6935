/*
 * Parses an atlas JSON file into frame records and rejects it whole if one record is unusable. The
 * helpers throw plain runtime errors that say which frame is wrong, and load adds the file to
 * them. Syntax errors are caught in a separate step, so the message tells broken JSON from a
 * well-formed document with the wrong content.
 */
#include "action/model/AtlasFile.hpp"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Errors.hpp"

namespace tantrum {

namespace {

using nlohmann::json;

int wholeNumber(const json& record, const char* key, int least, std::size_t index) {
    const auto it = record.find(key);
    // The type test comes first because get would convert a fraction silently; 12.0 is refused
    // too, being stored as a floating-point number.
    if (it == record.end() || !it->is_number_integer())
        throw std::runtime_error("frame " + std::to_string(index) + " has no whole number \"" +
                                 key + "\"");
    // A number beyond the signed range is unsigned in the file: compare it as such, and
    // show it as written.
    const bool tooLarge =
        it->is_number_unsigned() && it->get<unsigned long long>() > std::numeric_limits<int>::max();
    const auto value = it->get<long long>();
    // The lower bound depends on the field: 0 is a valid x or y, but not a valid w or h.
    if (tooLarge || value < least || value > std::numeric_limits<int>::max())
        throw std::runtime_error("frame " + std::to_string(index) + " has \"" + key +
                                 "\" out of range (" + it->dump() + ")");
    return static_cast<int>(value);
}

AtlasFrame frameOf(const json& record, std::size_t index) {
    if (!record.is_object())
        throw std::runtime_error("frame " + std::to_string(index) + " is not an object");
    const auto name = record.find("name");
    if (name == record.end() || !name->is_string() || name->get<std::string>().empty())
        throw std::runtime_error("frame " + std::to_string(index) + " has no name");
    // Braced initialisers are evaluated left to right, so the first bad field in the order x, y,
    // w, h is the one reported. The index in the messages counts from 0.
    return {name->get<std::string>(), wholeNumber(record, "x", 0, index),
            wholeNumber(record, "y", 0, index), wholeNumber(record, "w", 1, index),
            wholeNumber(record, "h", 1, index)};
}

Atlas atlasOf(const json& document) {
    // The key must be known to exist before it is read below, since operator[] on a constant
    // document does not add a missing one. An empty list is accepted and gives an empty atlas.
    if (!document.is_object() || !document.contains("frames") || !document["frames"].is_array())
        throw std::runtime_error("has no \"frames\" list");
    Atlas atlas;
    const json& frames = document["frames"];
    atlas.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        atlas.push_back(frameOf(frames[i], i));
    return atlas;
}

}  // namespace

Atlas AtlasFile::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw platform::AssetError(file,
                                   std::filesystem::exists(file) ? "cannot be read" : "is missing");
    json document;
    try {
        document = json::parse(in);
    } catch (const json::exception& e) {
        throw platform::AssetError(file, std::string("is not valid JSON: ") + e.what());
    }
    // This catch does not cover the JSON library's own exceptions, which do not derive from
    // std::runtime_error; the helpers therefore test each type before converting a value.
    try {
        return atlasOf(document);
    } catch (const std::runtime_error& e) {
        throw platform::AssetError(file, std::string("is not a valid atlas: ") + e.what());
    }
}

}  // namespace tantrum
