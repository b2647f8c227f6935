#pragma once
// The eighteen pictures of the control-panel sheet NaviLowerMenus, with their fixed
// sizes in design pixels (their places on the sheet come from the atlas file).

#include <array>
#include <string_view>

namespace tantrum {

struct PanelPicture {
    std::string_view name;
    int w, h;
};

/// "Menu1" shows the tool of "item0", "Menu2" that of "item1". The side in the names runs
/// crosswise: the left selector and left menu use the "Right..." pictures, and vice versa.
inline constexpr std::array<PanelPicture, 18> PANEL_PICTURES = {{
    {"LeftMenu1BtnOut", 217, 219},
    {"LeftMenu1BtnOver", 217, 219},
    {"LeftMenu2BtnOut", 218, 220},
    {"LeftMenu2BtnOver", 218, 220},
    {"RightMenu1BtnOut", 217, 219},
    {"RightMenu1BtnOver", 217, 219},
    {"RightMenu2BtnOut", 217, 219},
    {"RightMenu2BtnOver", 217, 219},
    {"LeftSelectorMenu1BtnOut", 186, 186},
    {"LeftSelectorMenu1BtnOver", 186, 186},
    {"LeftSelectorMenu2BtnOut", 186, 186},
    {"LeftSelectorMenu2BtnOver", 186, 186},
    {"RightSelectorMenu1BtnOut", 186, 186},
    {"RightSelectorMenu1BtnOver", 186, 186},
    {"RightSelectorMenu2BtnOut", 186, 186},
    {"RightSelectorMenu2BtnOver", 186, 186},
    {"Leverage", 280, 280},
    {"LeverageStand", 166, 25},
}};

}  // namespace tantrum
