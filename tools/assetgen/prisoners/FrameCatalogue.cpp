/*
 * Turns the game's lists of atlas frame names into frame specs that say which body part and look
 * to paint for each name. Both public functions work in two steps: they build a map from every
 * name they can form to its spec, then let inOrder walk the game's list and look each name up. The
 * list alone decides order and content, and a listed name without a spec throws.
 */
#include "prisoners/FrameCatalogue.hpp"

#include <map>
#include <stdexcept>
#include <string_view>

#include "action/model/vo/PreviewFrames.hpp"
#include "action/model/vo/PrisonerFrames.hpp"

namespace assetgen::prisoners {

namespace {

struct FaceSuffix {
    std::string_view suffix;
    Face face;
};
/// The face suffixes come calm, worried, surprised, pain; then the knocked-out head.
const std::vector<FaceSuffix>& faces() {
    static const std::vector<FaceSuffix> all = {
        {tantrum::PRISONER_FACE_SUFFIXES[0], Face::Calm},
        {tantrum::PRISONER_FACE_SUFFIXES[1], Face::Worried},
        {tantrum::PRISONER_FACE_SUFFIXES[2], Face::Surprised},
        {tantrum::PRISONER_FACE_SUFFIXES[3], Face::Pain},
        {tantrum::PRISONER_UNCONSCIOUS_SUFFIX, Face::Unconscious},
    };
    return all;
}

// Scans the body plan for an exact suffix match. It throws rather than falling back to a default,
// so a suffix added to the game's lists without a matching body part stops the run.
Part partOfSuffix(std::string_view suffix) {
    for (const PartPlan& p : bodyPlan())
        if (p.suffix == suffix)
            return p.part;
    throw std::logic_error("no body part is called " + std::string(suffix));
}

/// Every dungeon name the header can form, with what it shows.
std::map<std::string, FrameSpec> dungeonLooks() {
    std::map<std::string, FrameSpec> all;
    for (auto outfit : tantrum::PRISONER_OUTFITS) {
        for (size_t d = 0; d < tantrum::PRISONER_DAMAGES.size(); ++d) {
            // The position in PRISONER_DAMAGES becomes the damage level, so index 1 paints as
            // bruised; reordering that list changes the pictures. Any outfit string other than
            // "Dressed" counts as undressed.
            Look look{outfit == "Dressed", static_cast<int>(d), Face::Calm, false};
            const auto damage = tantrum::PRISONER_DAMAGES[d];
            for (auto suffix : tantrum::PRISONER_PART_SUFFIXES) {
                const std::string name = tantrum::prisonerFrameName(outfit, damage, suffix);
                all[name] = {name, partOfSuffix(suffix), look};
            }
            for (const FaceSuffix& f : faces()) {
                const std::string name = tantrum::prisonerFrameName(outfit, damage, f.suffix);
                Look faced = look;
                faced.face = f.face;
                all[name] = {name, Part::Head, faced};
            }
        }
    }
    for (auto suffix : tantrum::PRISONER_SKELETON_SUFFIXES) {
        const std::string name = tantrum::skeletonFrameName(suffix);
        all[name] = {name, partOfSuffix(suffix), Look{true, 0, Face::Calm, true}};
    }
    return all;
}

// Mapped names that the list lacks are dropped silently, and a name listed twice yields two equal
// specs.
std::vector<FrameSpec> inOrder(const std::vector<std::string>& names,
                               const std::map<std::string, FrameSpec>& looks) {
    std::vector<FrameSpec> frames;
    for (const std::string& name : names) {
        const auto it = looks.find(name);
        if (it == looks.end())
            throw std::logic_error("no picture is known for frame " + name);
        frames.push_back(it->second);
    }
    return frames;
}

}  // namespace

std::vector<FrameSpec> dungeonFrames() {
    return inOrder(tantrum::prisonerFrameNames(), dungeonLooks());
}

std::vector<FrameSpec> previewFrames() {
    // Preview names are "Actor" + suffix, which the dungeon's builder makes from an empty
    // outfit and damage.
    std::map<std::string, FrameSpec> looks;
    for (const PartPlan& p : bodyPlan()) {
        const std::string name = tantrum::prisonerFrameName("", "", p.suffix);
        looks[name] = {name, p.part, Look{}};
    }
    // Runs after the body plan loop, so a face name equal to a plain part name would replace that
    // entry.
    for (const FaceSuffix& f : faces()) {
        const std::string name = tantrum::prisonerFrameName("", "", f.suffix);
        looks[name] = {name, Part::Head, Look{true, 0, f.face, false}};
    }
    std::vector<std::string> names(tantrum::PREVIEW_FRAME_NAMES.begin(),
                                   tantrum::PREVIEW_FRAME_NAMES.end());
    return inOrder(names, looks);
}

}  // namespace assetgen::prisoners
