#pragma once
// The main menu's column of five buttons.

#include <array>
#include <memory>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

class MenuViewMenuBtn;

/// Built on its first addition to the menu screen: the five buttons, each centred at its
/// offset from the stage centre (design pixels scaled by the height ratio). A press on a
/// button dispatches "MenuClick" with the screen name of its place ("ViewCharacter",
/// "ViewGame", "ViewSettings", "ViewHelp", "ViewCredits") on the menu screen.
class MenuViewMenu : public BuiltOnStage {
  public:
    static constexpr std::size_t BUTTON_COUNT = 5;

    /// The single column of the run.
    static std::shared_ptr<MenuViewMenu> getInstance();

    MenuViewMenu();

    /// The button at `place` (0 top to 4 bottom), or nullptr before the column is built.
    std::shared_ptr<MenuViewMenuBtn> button(std::size_t place) const;

  private:
    void build() final;
    void onBtnClick(platform::Event& e);

    platform::DisplayObjectContainer* screen_ = nullptr;
    std::array<std::shared_ptr<MenuViewMenuBtn>, BUTTON_COUNT> buttons_;
};

}  // namespace tantrum
