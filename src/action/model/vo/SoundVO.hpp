#pragma once
// The recordings behind every sound identifier, the drawn families and their histories.

#include <map>
#include <string>
#include <vector>

namespace tantrum {

/// How a drawn family picks its next variant.
enum class DrawRule {
    History,         ///< every variant once per cycle (talk)
    SharedPrevious,  ///< never the index of the last shared draw (screams, table presses)
};

/// A family of numbered variants of which one is drawn per request.
struct SoundFamily {
    std::string name;  ///< "TalkCalmBossPress", "TablePressSound", ...
    DrawRule rule = DrawRule::SharedPrevious;
    bool angryTalk = false;               ///< angry talk always plays at once
    std::vector<std::string> recordings;  ///< the recording of draw index i
};

/// The sound catalogue of a run and the draw histories of the ten talk families, which
/// last for the whole run.
class SoundVO {
  public:
    SoundVO();

    /// The recording an identifier plays (its name with the first letter in lower case,
    /// "DialogSound" the one of "TableSelectedSound"), or nullptr for an unknown one.
    const std::string* recordingOf(const std::string& identifier) const;
    /// The drawn family of that name, or nullptr.
    const SoundFamily* family(const std::string& name) const;
    /// The indices drawn so far in the current cycle of a talk family.
    std::vector<int>& history(const std::string& family) { return histories_[family]; }

  private:
    void addFamily(SoundFamily family, const std::vector<std::string>& identifiers);

    std::map<std::string, std::string> recordings_;  ///< lower-case-first identifier -> recording
    std::map<std::string, SoundFamily> families_;
    std::map<std::string, std::vector<int>> histories_;
};

}  // namespace tantrum
