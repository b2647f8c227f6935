/*
 * Keeps the generators in two maps that registration fills and the accessors expose read-only.
 */
#include "common/Registry.hpp"

#include <stdexcept>

namespace assetgen {

namespace {
// Built on the first call, so registration objects in other source files can use it whatever the
// order of static initialisation.
std::map<std::string, BitmapGenerator>& bitmaps() {
    static std::map<std::string, BitmapGenerator> all;
    return all;
}
std::map<std::string, SheetGenerator>& sheets() {
    static std::map<std::string, SheetGenerator> all;
    return all;
}
}  // namespace

void registerBitmap(const std::string& identity, BitmapGenerator gen) {
    // For a name already present, emplace keeps the old entry and returns false.
    if (!bitmaps().emplace(identity, std::move(gen)).second)
        throw std::logic_error("two generators for " + identity);
}

void registerSheet(const std::string& file, SheetGenerator gen) {
    if (!sheets().emplace(file, std::move(gen)).second)
        throw std::logic_error("two sheets named " + file);
}

const std::map<std::string, BitmapGenerator>& bitmapGenerators() {
    return bitmaps();
}
const std::map<std::string, SheetGenerator>& sheetGenerators() {
    return sheets();
}

}  // namespace assetgen
