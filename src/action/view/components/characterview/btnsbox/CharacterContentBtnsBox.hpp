#pragma once
// The selection screen's three buttons: select, unselect and start.

#include <memory>

#include "action/view/components/abstract/BuiltOnStage.hpp"

namespace platform {
class Event;
}

namespace tantrum {

class CharacterContent;
class CharacterContentSelectBtn;
class CharacterContentStartGameBtn;
class CharacterContentUnselectBtn;
class TwoStateFade;

/// Holds the select button (shown while browsing, state 0) and the unselect and start
/// buttons (shown once a prisoner is selected, state 1). It lives in the content, which it
/// tells of the presses; presses are ignored while the carousel changes slides.
class CharacterContentBtnsBox : public BuiltOnStage {
  public:
    /// The commands the screen's buttons send with "BtnClick".
    static constexpr const char* SELECT = "Select";
    static constexpr const char* UNSELECT = "Unselect";
    static constexpr const char* START_GAME = "StartGame";
    static constexpr const char* NAVI_LEFT = "NaviLeft";
    static constexpr const char* NAVI_RIGHT = "NaviRight";
    /// Pixels between the centre line and the unselect and start buttons.
    static constexpr double CENTRE_GAP = 5;

    CharacterContentBtnsBox();
    ~CharacterContentBtnsBox() override;

    /// 0 browsing, 1 selected. Writing it runs the state animation every time.
    int state() const { return state_; }
    void setState(int state);

    /// The buttons (nullptr before the box is built).
    const std::shared_ptr<CharacterContentSelectBtn>& selectBtn() const { return select_; }
    const std::shared_ptr<CharacterContentUnselectBtn>& unselectBtn() const { return unselect_; }
    const std::shared_ptr<CharacterContentStartGameBtn>& startGameBtn() const { return start_; }

  protected:
    void build() override;

  private:
    void onBtnClick(platform::Event& e);
    CharacterContent* content() const;

    int state_ = 0;
    std::shared_ptr<CharacterContentSelectBtn> select_;
    std::shared_ptr<CharacterContentUnselectBtn> unselect_;
    std::shared_ptr<CharacterContentStartGameBtn> start_;
    std::unique_ptr<TwoStateFade> fade_;
};

}  // namespace tantrum
