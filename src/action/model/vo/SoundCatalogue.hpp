#pragma once
// The names of every recording and of the voice families, shared by the sound
// service and the recording generator. One WAV per recording lives in
// <assets>/sounds/<recording>.wav (mono, 22 050 Hz).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tantrum {

/// One-shot effect identifiers with their own recording (identifier with its first
/// letter in lower case). "DialogSound" plays "tableSelectedSound" and has none.
inline constexpr std::array<std::string_view, 10> ONE_SHOT_SOUNDS = {
    "BtnWoodenSound", "BtnSettingsSound",  "BtnMetalicSound",    "BtnSelectorSound",
    "BtnLeverSound",  "TableChangeSound",  "TableSelectedSound", "TicTacSound",
    "DeadSound",      "EffectsSmokeSound",
};

/// The drawn table-press family and its number of variants ("TablePressSound1" ... "5").
inline constexpr std::string_view TABLE_PRESS_FAMILY = "TablePressSound";
inline constexpr int TABLE_PRESS_VARIANTS = 5;

/// Recordings reached only by the sound service's own operations.
inline constexpr std::string_view MUSIC_RECORDING = "musicSound";
inline constexpr std::string_view THUNDER_LOOP_RECORDING = "effectsThunderSoundLoop";
inline constexpr std::string_view FIRE_LOOP_RECORDING = "effectsFireSoundLoop";
inline constexpr std::string_view SOCK_LOOP_RECORDING = "effectsSockSoundLoop";

/// The voice kinds, the take word of their recordings, and the prisoner words.
struct VoiceKind {
    std::string_view kind;  ///< "TalkCalm", ...
    std::string_view take;  ///< "Calm", "Angry", "Fire", "Smoke", "Thunder"
};
inline constexpr std::array<VoiceKind, 5> VOICE_KINDS = {{
    {"TalkCalm", "Calm"},
    {"TalkAngry", "Angry"},
    {"ScreamYell", "Fire"},
    {"ScreamChoke", "Smoke"},
    {"ScreamThunder", "Thunder"},
}};
/// Prisoner words in the order of VOICE_VARIANTS' columns.
inline constexpr std::array<std::string_view, 5> VOICE_PRISONERS = {"Boss", "Boy", "Girl", "Mother",
                                                                    "Teacher"};
/// Variants drawn per family: rows follow VOICE_KINDS, columns VOICE_PRISONERS.
inline constexpr int VOICE_VARIANTS[5][5] = {
    {6, 6, 5, 6, 6},      // TalkCalm
    {6, 6, 5, 7, 7},      // TalkAngry (the girl's five are recordings 01, 03, 04, 05, 06)
    {13, 14, 12, 6, 11},  // ScreamYell
    {12, 12, 5, 11, 11},  // ScreamChoke
    {9, 10, 6, 10, 9},    // ScreamThunder
};

/// The recording numbers of one family, in draw-index order (index i plays entry i).
inline std::vector<int> voiceRecordingNumbers(std::size_t kindIndex, std::size_t prisonerIndex) {
    const int n = VOICE_VARIANTS[kindIndex][prisonerIndex];
    if (VOICE_KINDS[kindIndex].kind == "TalkAngry" && VOICE_PRISONERS[prisonerIndex] == "Girl") {
        return {1, 6, 3, 4, 5};
    }
    std::vector<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.push_back(i);
    return numbers;
}

/// Recording name of a voice variant: prisoner + take + two digits ("BossFire01").
inline std::string voiceRecordingName(std::string_view prisoner, std::string_view take,
                                      int number) {
    std::string name(prisoner);
    name += take;
    if (number < 10)
        name += '0';
    name += std::to_string(number);
    return name;
}

/// The identifier's recording name: its first letter in lower case.
inline std::string recordingNameOf(std::string_view identifier) {
    std::string name(identifier);
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

/// All 230 recording names, sorted by kind (effects, presses, loops, music, voices).
inline std::vector<std::string> allRecordingNames() {
    std::vector<std::string> names;
    for (auto id : ONE_SHOT_SOUNDS)
        names.push_back(recordingNameOf(id));
    for (int i = 1; i <= TABLE_PRESS_VARIANTS; ++i)
        names.push_back(recordingNameOf(TABLE_PRESS_FAMILY) + std::to_string(i));
    names.emplace_back(THUNDER_LOOP_RECORDING);
    names.emplace_back(FIRE_LOOP_RECORDING);
    names.emplace_back(SOCK_LOOP_RECORDING);
    names.emplace_back(MUSIC_RECORDING);
    for (std::size_t k = 0; k < VOICE_KINDS.size(); ++k)
        for (std::size_t p = 0; p < VOICE_PRISONERS.size(); ++p)
            for (int number : voiceRecordingNumbers(k, p))
                names.push_back(
                    voiceRecordingName(VOICE_PRISONERS[p], VOICE_KINDS[k].take, number));
    return names;
}

}  // namespace tantrum
