/*
 * Turns the catalogue's constant tables into two lookup maps when the object is built: identifier
 * to recording, and family name to its drawable variants. A drawn variant is entered in both, so
 * it can be drawn by index or asked for by its own identifier. The lookups only read these maps
 * and answer nullptr for an unknown name.
 */
#include "action/model/vo/SoundVO.hpp"

#include "action/events/SoundEvent.hpp"
#include "action/model/vo/SoundCatalogue.hpp"

namespace tantrum {

namespace {

constexpr std::string_view TALK_CALM = "TalkCalm";
constexpr std::string_view TALK_ANGRY = "TalkAngry";

}  // namespace

SoundVO::SoundVO() {
    for (auto identifier : ONE_SHOT_SOUNDS)
        recordings_[recordingNameOf(identifier)] = recordingNameOf(identifier);
    recordings_[recordingNameOf(SoundEvent::DIALOG_SOUND)] =
        recordingNameOf(SoundEvent::TABLE_SELECTED_SOUND);

    SoundFamily presses{std::string(TABLE_PRESS_FAMILY), DrawRule::SharedPrevious, false, {}};
    std::vector<std::string> pressIds;
    for (int number = 1; number <= TABLE_PRESS_VARIANTS; ++number) {
        pressIds.push_back(presses.name + std::to_string(number));
        presses.recordings.push_back(recordingNameOf(pressIds.back()));
    }
    addFamily(std::move(presses), pressIds);

    for (std::size_t k = 0; k < VOICE_KINDS.size(); ++k) {
        const VoiceKind& kind = VOICE_KINDS[k];
        // Two talk kinds times five prisoners gives the ten families drawn by history; the three
        // scream kinds use the shared rule, like the table presses.
        const bool talk = kind.kind == TALK_CALM || kind.kind == TALK_ANGRY;
        for (std::size_t p = 0; p < VOICE_PRISONERS.size(); ++p) {
            SoundFamily family{
                SoundEvent::voiceFamily(std::string(kind.kind), std::string(VOICE_PRISONERS[p])),
                talk ? DrawRule::History : DrawRule::SharedPrevious,
                kind.kind == TALK_ANGRY,
                {}};
            std::vector<std::string> ids;
            // The identifier ends in the recording number, not the draw index: for the angry girl,
            // index 1 has an identifier ending in 6 and the recording GirlAngry06.
            for (int number : voiceRecordingNumbers(k, p)) {
                ids.push_back(family.name + std::to_string(number));
                family.recordings.push_back(
                    voiceRecordingName(VOICE_PRISONERS[p], kind.take, number));
            }
            addFamily(std::move(family), ids);
        }
    }
}

// Both lists must run in parallel, entry i of one belonging to entry i of the other; the
// recordings are read before the family is moved away.
void SoundVO::addFamily(SoundFamily family, const std::vector<std::string>& identifiers) {
    for (std::size_t i = 0; i < identifiers.size(); ++i)
        recordings_[recordingNameOf(identifiers[i])] = family.recordings[i];
    std::string name = family.name;
    families_.emplace(std::move(name), std::move(family));
}

const std::string* SoundVO::recordingOf(const std::string& identifier) const {
    auto it = recordings_.find(recordingNameOf(identifier));
    return it == recordings_.end() ? nullptr : &it->second;
}

const SoundFamily* SoundVO::family(const std::string& name) const {
    auto it = families_.find(name);
    return it == families_.end() ? nullptr : &it->second;
}

}  // namespace tantrum
