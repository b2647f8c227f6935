/*
 * Shows one preview table at a time and animates the change to its neighbour. Arrow clicks and
 * swipes meet in doSlide(), which picks the new index and lets loadTable() add a second slide and
 * move both; when the outgoing slide has finished, killContainer() removes it and clears block_.
 * The last entry of slides_ holds the table for dataId_, and the first is the next to be removed.
 * setDataId() replaces the table without a slide, and setState() switches between browsing and
 * selected by scaling the slide, moving the arrows and allowing the drag.
 */
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"

#include <cmath>

#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviLeftBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviRightBtn.hpp"
#include "action/view/components/characterview/tablebox/TableBoss.hpp"
#include "action/view/components/characterview/tablebox/TableBoyfriend.hpp"
#include "action/view/components/characterview/tablebox/TableGirlfriend.hpp"
#include "action/view/components/characterview/tablebox/TableMother.hpp"
#include "action/view/components/characterview/tablebox/TableTeacher.hpp"
#include "action/view/components/tools/TransitionTypes.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/PointerInput.hpp"

namespace tantrum {

namespace {

// The transition names tell which way the slides travel: going to the next table moves them left.
constexpr const char* NEXT = TransitionTypes::TRANSITION_LEFT;
constexpr const char* PREVIOUS = TransitionTypes::TRANSITION_RIGHT;

}  // namespace

// The position in this array is the prisoner identifier that dataId_ and addSlide() use, so the
// order must match the identifiers of the tables.
CharacterContentTableBox::CharacterContentTableBox()
    : tables_{std::make_shared<TableBoss>(), std::make_shared<TableTeacher>(),
              std::make_shared<TableGirlfriend>(), std::make_shared<TableBoyfriend>(),
              std::make_shared<TableMother>()},
      direction_(PREVIOUS) {}

CharacterContentTableBox::~CharacterContentTableBox() = default;

// Usable only after build() has set runtime_.
platform::Tweens& CharacterContentTableBox::tweens() const {
    return runtime_->tweens;
}

// The area is added before the arrows so that they lie above the slides, and it must exist before
// addSlide() puts the first table into it.
void CharacterContentTableBox::build() {
    platform::Stage& onStage = *stage();
    runtime_ = &onStage.runtime();
    areaW_ = onStage.stageWidth();
    areaH_ = AREA_HEIGHT_SHARE * onStage.stageHeight();
    area_ = std::make_shared<platform::Sprite>();
    area_->setMask(platform::Rect{0, 0, areaW_, areaH_});
    addChild(area_);
    placeArrows();

    auto first = addSlide(dataId_);
    first->setPosition(areaW_ / 2, SLIDE_Y_SHARE * onStage.stageHeight());
    listenToInput();
    block_ = false;
    // Centres the area on the stage: with a height of 800 the area is 600 high and starts at 400 -
    // 300 = 100.
    setY(std::trunc(onStage.stageHeight() / 2 - areaH_ / 2));
}

void CharacterContentTableBox::placeArrows() {
    left_ = std::make_shared<CharacterContentNaviLeftBtn>();
    addChild(left_);
    right_ = std::make_shared<CharacterContentNaviRightBtn>();
    addChild(right_);
    leftArrowX_ = std::trunc(ARROW_INSET_SHARE * areaW_);
    // The inset is measured to the arrow's right edge, so its width is taken off: for an area 1000
    // wide and an arrow 80 wide, x is 960 - 80 = 880, while the left arrow is at 40.
    rightArrowX_ = std::trunc((1 - ARROW_INSET_SHARE) * areaW_ - right_->width());
    left_->setPosition(leftArrowX_, std::trunc((areaH_ - left_->height()) / 2));
    right_->setPosition(rightArrowX_, std::trunc((areaH_ - right_->height()) / 2));
}

void CharacterContentTableBox::listenToInput() {
    addListener(BtnsEvent::BTN_CLICK, [this](platform::Event& e) { onBtnClick(e); }).release();
    swipe_ = runtime_->stage.addListener(platform::ev::SWIPE,
                                         [this](platform::Event& e) { onSwipe(e); });
    // Tables lie below this box and get the events first. As a release stopped here does not reach
    // the stage, AbstractTable::dragStep() also checks the pointer's own state.
    for (const char* name :
         {platform::ev::POINTER_DOWN, platform::ev::POINTER_MOVE, platform::ev::POINTER_UP})
        addListener(name, [](platform::Event& e) { e.stopPropagation(); }).release();
    // Gesture mode for the whole application, as touch input has only one mode.
    runtime_->pointer.setSwipeEnabled(true);
}

std::shared_ptr<platform::Sprite> CharacterContentTableBox::addSlide(int prisoner) {
    auto slide = std::make_shared<platform::Sprite>();
    const auto& table = tables_[static_cast<std::size_t>(prisoner)];
    // The table can still sit in an older slide when setDataId() asks for the one already on show.
    // It is taken out first, which leaves that slide empty; killContainer() allows for this.
    table->removeFromParent();
    table->setScale(TABLE_SCALE);
    table->setPosition(0, 0);
    slide->addChild(table);
    area_->addChild(slide);
    slides_.push_back(slide);
    return slide;
}

void CharacterContentTableBox::onBtnClick(platform::Event& e) {
    e.stopPropagation();
    const std::string command = platform::asText(e.value());
    if (command != CharacterContentBtnsBox::NAVI_LEFT &&
        command != CharacterContentBtnsBox::NAVI_RIGHT)
        return;
    // The arrows still fade out for a while after a select: a change then would leave the
    // selected state on a table that is neither chosen nor draggable.
    if (block_ || state_ == 1)
        return;
    dispatchSound(SoundEvent::BTN_WOODEN_SOUND);
    doSlide(command == CharacterContentBtnsBox::NAVI_RIGHT ? NEXT : PREVIOUS);
}

void CharacterContentTableBox::onSwipe(platform::Event& e) {
    // Unlike the arrows, swipes need the state to be exactly 0, so they are also refused while no
    // state has been set.
    if (!stage() || block_ || state_ != 0)
        return;
    const double offset = platform::asNumber(e.value());
    if (offset < 0) {
        block_ = true;
        doSlide(NEXT);
    } else if (offset > 0) {
        block_ = true;
        doSlide(PREVIOUS);
    }
}

// findSlideId() has to come first, because loadTable() reads the dataId_ and direction_ it sets.
void CharacterContentTableBox::doSlide(const std::string& direction) {
    dispatchSound(SoundEvent::TABLE_CHANGE_SOUND);
    findSlideId(direction);
    loadTable();
}

void CharacterContentTableBox::findSlideId(const std::string& direction) {
    direction_ = direction;
    // Both ways wrap round: next from 4 gives 5 % 5 = 0, and previous from 0 gives (0 + 5 - 1) % 5
    // = 4. Adding TABLE_COUNT keeps the left operand from going negative.
    dataId_ =
        direction == NEXT ? (dataId_ + 1) % TABLE_COUNT : (dataId_ + TABLE_COUNT - 1) % TABLE_COUNT;
}

void CharacterContentTableBox::loadTable() {
    block_ = true;
    // Taken before addSlide() appends the new slide, after which back() is the incoming one.
    const auto old = slides_.back();
    const auto incoming = addSlide(dataId_);
    const double y = SLIDE_Y_SHARE * runtime_->stage.stageHeight();
    // Measured after addSlide(), since a table is built only when it first joins the display tree
    // and has no artwork before that.
    const double newW = incoming->width(), oldW = old->width();
    const bool next = direction_ == NEXT;
    // For an area 1000 wide, a new slide of 300 and an old one of 200, next starts at 1500 - 150 +
    // 100 = 1450 and previous at -500 - 150 + 100 = -550. With equal widths the start is exactly
    // one area width from the centre.
    incoming->setPosition(
        next ? 1.5 * areaW_ - newW / 2 + oldW / 2 : -areaW_ / 2 - newW / 2 + oldW / 2, y);
    old->setY(y);

    platform::TweenSpec out;
    out.durationMs = ANIMATION_MS;
    out.ease = SLIDE_EASE;
    // The end of the outgoing tween closes the change: it removes the old slide and lets input
    // through again.
    out.onComplete = [this] { killContainer(); };
    tweenTo(outgoing_, old, {{platform::Prop::X, next ? -areaW_ / 2 : 1.5 * areaW_}},
            std::move(out));

    platform::TweenSpec in;
    in.durationMs = ANIMATION_MS;
    in.ease = SLIDE_EASE;
    AbstractTable* table = tables_[static_cast<std::size_t>(dataId_)].get();
    // The direction is copied, so the kick keeps the one this change began with. The raw table
    // pointer stays valid because tables_ holds the tables as long as the box lives.
    in.onStart = [this, table, direction = direction_] { shakeActor(*table, direction); };
    tweenTo(incoming_, incoming, {{platform::Prop::X, areaW_ / 2}}, std::move(in));
}

// doShake() turns the sign of x round, so the negative value for next pushes the doll to the
// right, where it came from. The vertical part has a random size below 1 and a random sign.
void CharacterContentTableBox::shakeActor(AbstractTable& table, const std::string& direction) {
    platform::Random& random = runtime_->random;
    const double r = random.random();
    const double sign = random.random() < 0.5 ? -1.0 : 1.0;
    table.doShake(direction == NEXT ? -KICK_SIDEWAYS : KICK_SIDEWAYS, sign * r);
}

void CharacterContentTableBox::killContainer() {
    if (slides_.empty())
        return;
    const auto slide = slides_.front();
    slides_.erase(slides_.begin());
    if (slide->numChildren() > 0) {
        // The cast holds because addSlide() puts nothing but a table into a slide.
        auto table = std::static_pointer_cast<AbstractTable>(slide->childAt(0));
        slide->removeChild(table.get());
        // A table that leaves the show loses its drag, so it comes back undraggable until
        // setState(1) is called for it.
        table->setMouseJointActive(false);
    }
    area_->removeChild(slide.get());
    block_ = false;
}

// The tweens are cancelled first, because an outgoing one left running would later call
// killContainer() and take away the slide that remains.
void CharacterContentTableBox::cutChangeShort() {
    outgoing_.cancel();
    incoming_.cancel();
    while (slides_.size() > 1)
        killContainer();
}

// After the cut exactly one slide is left; the replacement is added behind it, so killContainer()
// removes the old one from the front and clears block_.
void CharacterContentTableBox::setDataId(int prisoner) {
    if (prisoner < 0 || prisoner >= TABLE_COUNT || !built())
        return;
    cutChangeShort();
    dataId_ = prisoner;
    direction_ = NEXT;
    block_ = true;
    const auto old = slides_.back();
    const auto replacement = addSlide(prisoner);
    const double y = SLIDE_Y_SHARE * runtime_->stage.stageHeight();
    replacement->setPosition(areaW_ / 2, y);
    old->setPosition(-areaW_ / 2, y);
    killContainer();
}

void CharacterContentTableBox::setState(int state) {
    // Stored even before the build, when there is nothing to animate yet.
    state_ = state;
    if (!built())
        return;
    const bool selected = state == 1;
    AbstractTable& onShow = *tables_[static_cast<std::size_t>(dataId_)];
    onShow.setMouseJointActive(selected);
    auto spec = [] {
        platform::TweenSpec s;
        s.durationMs = ANIMATION_MS;
        s.ease = STATE_EASE;
        return s;
    };
    const double scale = selected ? SELECTED_SCALE : BROWSING_SCALE;
    // During a change, back() is the incoming slide, which matches the table that dataId_ selects
    // above.
    tweenTo(slideState_, slides_.back(),
            {{platform::Prop::ScaleX, scale},
             {platform::Prop::ScaleY, scale},
             {platform::Prop::X, areaW_ / 2}},
            spec());
    const double arrowAlpha = selected ? 0 : 1;
    tweenTo(leftState_, left_,
            {{platform::Prop::X, selected ? -left_->width() : leftArrowX_},
             {platform::Prop::Alpha, arrowAlpha}},
            spec());
    tweenTo(rightState_, right_,
            {{platform::Prop::X, selected ? areaW_ : rightArrowX_},
             {platform::Prop::Alpha, arrowAlpha}},
            spec());
}

void CharacterContentTableBox::tweenTo(platform::Handle& tween,
                                       const std::shared_ptr<platform::DisplayObject>& target,
                                       std::vector<platform::PropTarget> props,
                                       platform::TweenSpec spec) {
    // The handle is kept in the caller's member so that a running tween can be cancelled later, as
    // cutChangeShort() does.
    tween = tweens().to(target, std::move(props), std::move(spec));
}

void CharacterContentTableBox::dispatchSound(const char* identity) {
    SoundEvent sound(SoundEvent::PLAY_SOUND, std::string(identity));
    dispatch(sound);
}

}  // namespace tantrum
