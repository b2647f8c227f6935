// Registers the ten prisoner sheets and their review sheets with the generator.

#include <string>

#include "common/Registry.hpp"
#include "prisoners/ContactSheets.hpp"
#include "prisoners/FrameCatalogue.hpp"
#include "prisoners/Prisoners.hpp"
#include "prisoners/ReviewText.hpp"
#include "prisoners/SheetBuilder.hpp"

namespace assetgen::prisoners {

namespace {

constexpr int MISSING_W = 600, MISSING_H = 80;

Surface missingSheet(const std::string& identity) {
    Surface s(MISSING_W, MISSING_H);
    drawReviewText(s.cr(), identity + " was not drawn", {20, 20}, 30, Colour::hex(0xffffff));
    return s;
}

/// Registers everything at start-up.
struct PrisonerRegistrations {
    PrisonerRegistrations() {
        for (const Prisoner& p : prisoners()) {
            const std::string dungeon(p.dungeonSheet);
            registerBitmap(dungeon, [&p] {
                return SheetBuilder(p.style, DUNGEON_SCALE).build(dungeonFrames());
            });
            registerBitmap(std::string(p.previewSheet), [&p] {
                return SheetBuilder(p.style, PREVIEW_SCALE).build(previewFrames());
            });
            registerSheet("contact-" + dungeon + ".png", [dungeon](const BitmapSet& set) {
                const auto it = set.find(dungeon);
                if (it == set.end() || !it->second->atlas)
                    return missingSheet(dungeon);
                return drawPrisonerContactSheet(*it->second, dungeon);
            });
        }
        registerSheet("contact-previews.png", &drawPreviewContactSheet);
    }
};

const PrisonerRegistrations REGISTRATIONS;

}  // namespace

}  // namespace assetgen::prisoners
