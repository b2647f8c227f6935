#pragma once
// How the control-panel parts name their pictures on the panel sheet.

#include <string>

namespace tantrum {

/// Picture names by side and item. The side runs crosswise: the left selector and menu
/// use the "Right..." pictures and vice versa; "Menu1" is "item0", "Menu2" "item1".
class LowerBarPictures {
  public:
    /// The prefix of a side's pictures: "Right" for "ContentLeft", "Left" otherwise.
    static std::string sidePrefix(const std::string& side);
    /// "Menu2" for "item1", "Menu1" for any other item.
    static std::string menuPart(const std::string& item);
    /// The selector's resting (`pressed` false) or pressed face.
    static std::string selectorFace(const std::string& side, const std::string& item, bool pressed);
    /// A menu item's resting or pressed face.
    static std::string menuFace(const std::string& side, const std::string& item, bool pressed);
};

}  // namespace tantrum
