#pragma once
// The question above the carousel, one picture per state.

#include <memory>

#include "action/view/components/abstract/BuiltOnStage.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class TwoStateFade;

/// Shows CharacterViewQuestion1 while browsing (state 0) and CharacterViewQuestion2 once
/// a prisoner is selected (state 1), both centred horizontally. It takes no pointer input:
/// touches pass through it to the tables below.
class CharacterContentQuestionBox : public BuiltOnStage {
  public:
    static constexpr const char* QUESTION_BROWSING = "CharacterViewQuestion1";
    static constexpr const char* QUESTION_SELECTED = "CharacterViewQuestion2";

    CharacterContentQuestionBox();
    ~CharacterContentQuestionBox() override;

    /// 0 browsing, 1 selected. Writing it runs the state animation every time.
    int state() const { return state_; }
    void setState(int state);

    /// The two pictures (nullptr before the box is built or when the artwork is missing).
    const std::shared_ptr<platform::Bitmap>& browsingQuestion() const { return browsing_; }
    const std::shared_ptr<platform::Bitmap>& selectedQuestion() const { return selected_; }

  protected:
    void build() override;

  private:
    std::shared_ptr<platform::Bitmap> centred(const char* identity);

    int state_ = 0;
    std::shared_ptr<platform::Bitmap> browsing_;
    std::shared_ptr<platform::Bitmap> selected_;
    std::unique_ptr<TwoStateFade> fade_;
};

}  // namespace tantrum
