#pragma once
// The selection screen's content: the carousel, the question, its line and the buttons.

#include <memory>

#include "action/view/components/abstract/BuiltOnStage.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class CharacterContentBtnsBox;
class CharacterContentQuestionBox;
class CharacterContentTableBox;

/// Holds, back to front, the table box, the question box, the question line and the button
/// box, and runs the two states: browsing (0) and selected (1). Every state change
/// publishes the prisoner through the screen ("SettingsBtnClick" with the table on show,
/// or -1). The selection buttons act only while `active`.
class CharacterContent : public BuiltOnStage {
  public:
    static constexpr const char* QUESTION_LINE = "CharacterViewQuestionLine";
    /// Tops of the question box and the question line, and the button box's distance
    /// from the bottom, in design pixels.
    static constexpr double QUESTION_TOP = 170;
    static constexpr double QUESTION_LINE_TOP = 260;
    static constexpr double BUTTONS_FROM_BOTTOM = 240;

    CharacterContent();
    ~CharacterContent() override;

    /// The selected state: state 1 for the button box, the question box and the table
    /// box, then "SettingsBtnClick" with the table on show.
    void characterSelect();
    /// The browsing state: state 0 for the three boxes, then "SettingsBtnClick" with -1.
    void characterUnselect();
    /// The select button: only while active, characterSelect, then "BtnWoodenSound".
    void characterSelected();
    /// The unselect button: only while active, characterUnselect, then "BtnWoodenSound".
    void characterUnselected();
    /// The start button: only while active, "BtnWoodenSound", "TableSelectedSound", then
    /// "SwitchView" with {view: "ViewGame"}.
    void startGame();

    /// Whether the selection buttons act (true at creation).
    bool active() const { return active_; }
    void setActive(bool on) { active_ = on; }

    /// The boxes (created with the content) and the line picture (nullptr before the
    /// content is built or when the artwork is missing).
    const std::shared_ptr<CharacterContentTableBox>& tableBox() const { return tableBox_; }
    const std::shared_ptr<CharacterContentQuestionBox>& questionBox() const { return questionBox_; }
    const std::shared_ptr<CharacterContentBtnsBox>& btnsBox() const { return btnsBox_; }
    const std::shared_ptr<platform::Bitmap>& questionLine() const { return questionLine_; }

  protected:
    void build() override;

  private:
    void setStates(int state);
    void dispatchOnScreen(platform::Event& e);
    void playSound(const char* identity);
    int designPixels(double value) const;

    bool active_ = true;
    std::shared_ptr<CharacterContentTableBox> tableBox_;
    std::shared_ptr<CharacterContentQuestionBox> questionBox_;
    std::shared_ptr<platform::Bitmap> questionLine_;
    std::shared_ptr<CharacterContentBtnsBox> btnsBox_;
};

}  // namespace tantrum
