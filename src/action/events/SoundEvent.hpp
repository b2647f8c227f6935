/*
 * Keeps two vocabularies apart: request names, which become the event's name, and sound
 * identifiers, which travel as its value. For example, an event named PLAY_SOUND can carry
 * DIALOG_SOUND. The request names are the same constants that DataCommand's table binds to
 * SoundProxy operations, so a request added here reaches a service through that command only once
 * it has a row there too. Voice identifiers are not listed as constants but put together by
 * voiceFamily.
 */
#pragma once
// Sound requests as screen events and notifications, and every sound identifier.

#include <string>

#include "action/NotificationNames.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

/// A bubbling screen event whose value is a sound identifier (empty text by default).
class SoundEvent : public platform::Event {
  public:
    // Requests
    static constexpr const char* PLAY_SOUND = names::PLAY_SOUND;
    static constexpr const char* PLAY_SCREAM = names::PLAY_SCREAM;
    static constexpr const char* STOP_SCREAM = names::STOP_SCREAM;
    static constexpr const char* PLAY_MUSIC = names::PLAY_MUSIC;
    static constexpr const char* STOP_MUSIC = names::STOP_MUSIC;
    static constexpr const char* QUIET_MUSIC = names::QUIET_MUSIC;
    static constexpr const char* LOUD_MUSIC = names::LOUD_MUSIC;
    static constexpr const char* ALLOW_SOUNDS = names::ALLOW_SOUNDS;
    static constexpr const char* ALLOW_SCREAMS = names::ALLOW_SCREAMS;
    static constexpr const char* ALLOW_MUSIC = names::ALLOW_MUSIC;

    // One-shot effects
    static constexpr const char* BTN_WOODEN_SOUND = "BtnWoodenSound";
    static constexpr const char* BTN_SETTINGS_SOUND = "BtnSettingsSound";
    static constexpr const char* BTN_METALIC_SOUND = "BtnMetalicSound";
    static constexpr const char* BTN_SELECTOR_SOUND = "BtnSelectorSound";
    static constexpr const char* BTN_LEVER_SOUND = "BtnLeverSound";
    static constexpr const char* TABLE_CHANGE_SOUND = "TableChangeSound";
    static constexpr const char* TABLE_SELECTED_SOUND = "TableSelectedSound";
    static constexpr const char* DIALOG_SOUND = "DialogSound";
    static constexpr const char* TIC_TAC_SOUND = "TicTacSound";
    static constexpr const char* DEAD_SOUND = "DeadSound";
    static constexpr const char* EFFECTS_SMOKE_SOUND = "EffectsSmokeSound";
    static constexpr const char* TABLE_PRESS_SOUND = "TablePressSound";

    // Machine loop commands
    static constexpr const char* EFFECTS_THUNDER_SOUND_START = "EffectsThunderSoundStart";
    // Starting and stopping a loop are two identifiers and not two requests, so thunder, fire and
    // sock each have a pair.
    static constexpr const char* EFFECTS_THUNDER_SOUND_STOP = "EffectsThunderSoundStop";
    static constexpr const char* EFFECTS_FIRE_SOUND_START = "EffectsFireSoundStart";
    static constexpr const char* EFFECTS_FIRE_SOUND_STOP = "EffectsFireSoundStop";
    static constexpr const char* EFFECTS_SOCK_SOUND_START = "EffectsSockSoundStart";
    static constexpr const char* EFFECTS_SOCK_SOUND_STOP = "EffectsSockSoundStop";

    // The default is an empty text and not an empty Value, so an event made from a name alone
    // still holds a string.
    explicit SoundEvent(std::string name, const platform::Value& value = std::string())
        : Event(std::move(name), value, true, false) {}

    /// A voice family: kind ("TalkCalm", "TalkAngry", "ScreamYell", "ScreamChoke",
    /// "ScreamThunder") + prisoner word ("Boss", "Teacher", "Girl", "Boy", "Mother") + "Press".
    static std::string voiceFamily(const std::string& kind, const std::string& prisonerWord) {
        // The parts are joined with no separator and no check of the words: "ScreamYell" and
        // "Girl" give "ScreamYellGirlPress".
        return kind + prisonerWord + "Press";
    }
};

}  // namespace tantrum
