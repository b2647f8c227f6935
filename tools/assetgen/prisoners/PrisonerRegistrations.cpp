// Registers the ten prisoner sheets and their review sheets with the generator.

#include <string>

#include "common/Registry.hpp"
#include "prisoners/ContactSheets.hpp"
#include "prisoners/FrameCatalogue.hpp"
#include "prisoners/Prisoners.hpp"
#include "prisoners/SheetBuilder.hpp"

namespace assetgen::prisoners {

namespace {

/// Registers everything at start-up.
struct PrisonerRegistrations {
    PrisonerRegistrations() {
        for (const Prisoner& p : prisoners()) {
            // A copy of the name, since the contact sheet's lambda keeps it beyond this iteration.
            const std::string dungeon(p.dungeonSheet);
            // The lambda refers to the array element itself, so the array behind prisoners() must
            // live as long as the registered builders.
            registerBitmap(dungeon, [&p] {
                return SheetBuilder(p.style, DUNGEON_SCALE).build(dungeonFrames());
            });
            registerBitmap(std::string(p.previewSheet), [&p] {
                return SheetBuilder(p.style, PREVIEW_SCALE).build(previewFrames());
            });
            registerSheet("contact-" + dungeon + ".png", [dungeon](const BitmapSet& set) {
                return drawPrisonerContactSheet(set, dungeon);
            });
        }
        registerSheet("contact-previews.png", &drawPreviewContactSheet);
    }
};

// Constructing this object does the registering during static initialisation, so it must stay
// although nothing reads it.
const PrisonerRegistrations REGISTRATIONS;

}  // namespace

}  // namespace assetgen::prisoners
