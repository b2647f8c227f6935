#pragma once
// The carousel of the five preview tables, with its two arrows.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/Handle.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
class Event;
struct Runtime;
}  // namespace platform

namespace tantrum {

class AbstractTable;
class CharacterContentNaviLeftBtn;
class CharacterContentNaviRightBtn;

/// Shows one preview table at a time, in identifier order with wrap-around. The arrows and
/// swipes change the table with a slide of both tables; `block` is set while a change
/// runs, and the incoming doll is kicked as its slide starts. The table box keeps the
/// pointer events that reach it from going further up. The five tables are made with the
/// box and kept for the run; only those on the display tree run.
class CharacterContentTableBox : public BuiltOnStage {
  public:
    static constexpr int TABLE_COUNT = 5;
    /// The table area's height and the slides' centre line, as shares of the stage height.
    static constexpr double AREA_HEIGHT_SHARE = 0.75;
    static constexpr double SLIDE_Y_SHARE = 0.375;
    /// The arrows' outer edges, as shares of the stage width.
    static constexpr double ARROW_INSET_SHARE = 0.04;
    /// A table's scale in its slide, and the slide's scale in each state.
    static constexpr double TABLE_SCALE = 0.9;
    static constexpr double BROWSING_SCALE = 1.0;
    static constexpr double SELECTED_SCALE = 1.1;
    /// Every animation of the carousel: a change of slide and a change of state.
    static constexpr double ANIMATION_MS = 600;
    static constexpr platform::Ease SLIDE_EASE = platform::Ease::CubicInOut;
    static constexpr platform::Ease STATE_EASE = platform::Ease::ExpoOut;
    /// The sideways part of the kick an incoming doll gets (towards where it came from).
    static constexpr double KICK_SIDEWAYS = 0.5;

    CharacterContentTableBox();
    ~CharacterContentTableBox() override;

    /// The identifier of the table on show (0 at creation).
    int dataId() const { return dataId_; }
    /// Puts table `prisoner` (0 to 4; anything else is ignored) on show at once, without
    /// sliding (the direct replacement); a change still running is cut short.
    void setDataId(int prisoner);
    /// True while a change of slide runs.
    bool block() const { return block_; }
    /// 0 browsing, 1 selected; none until first set (swipes are refused until then).
    const std::optional<int>& state() const { return state_; }
    /// Runs the state animation; state 1 lets the doll on show be dragged.
    void setState(int state);
    /// "transitionLeft" after a move to the next table, "transitionRight" after one to the
    /// previous table (the value at creation).
    const std::string& direction() const { return direction_; }

    /// The five tables in carousel order.
    const std::array<std::shared_ptr<AbstractTable>, TABLE_COUNT>& tables() const {
        return tables_;
    }
    /// The slides in the table area, oldest first: one when idle, two during a change.
    const std::vector<std::shared_ptr<platform::Sprite>>& slides() const { return slides_; }
    /// The masked holder of the slides, and the arrows (nullptr before the box is built).
    const std::shared_ptr<platform::Sprite>& area() const { return area_; }
    const std::shared_ptr<CharacterContentNaviLeftBtn>& leftArrow() const { return left_; }
    const std::shared_ptr<CharacterContentNaviRightBtn>& rightArrow() const { return right_; }

  protected:
    void build() override;

  private:
    void placeArrows();
    void listenToInput();
    void onBtnClick(platform::Event& e);
    void onSwipe(platform::Event& e);
    void doSlide(const std::string& direction);
    void findSlideId(const std::string& direction);
    void loadTable();
    void shakeActor(AbstractTable& table, const std::string& direction);
    void killContainer();
    void cutChangeShort();
    std::shared_ptr<platform::Sprite> addSlide(int prisoner);
    void dispatchSound(const char* identity);
    void tweenTo(platform::Handle& tween, const std::shared_ptr<platform::DisplayObject>& target,
                 std::vector<platform::PropTarget> props, platform::TweenSpec spec);
    platform::Tweens& tweens() const;

    platform::Runtime* runtime_ = nullptr;
    std::array<std::shared_ptr<AbstractTable>, TABLE_COUNT> tables_;
    std::vector<std::shared_ptr<platform::Sprite>> slides_;
    std::shared_ptr<platform::Sprite> area_;
    std::shared_ptr<CharacterContentNaviLeftBtn> left_;
    std::shared_ptr<CharacterContentNaviRightBtn> right_;
    int dataId_ = 0;
    std::string direction_;
    bool block_ = false;
    std::optional<int> state_;
    double areaW_ = 0, areaH_ = 0;
    double leftArrowX_ = 0, rightArrowX_ = 0;
    platform::Handle swipe_;
    platform::Handle outgoing_, incoming_;
    platform::Handle slideState_, leftState_, rightState_;
};

}  // namespace tantrum
