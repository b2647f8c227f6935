// The dungeon screen's part in the tools: choosing one, the machines and particles of a
// treatment, its sounds and screams, and the prisoner's talk.

#include <array>
#include <cmath>

#include "action/events/SoundEvent.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

namespace {

/// The voice kinds of the talk (a treatment's is its tool's), and the prisoner words of the
/// voice families by prisoner index.
constexpr const char* VOICE_TALK_CALM = "TalkCalm";
constexpr const char* VOICE_TALK_ANGRY = "TalkAngry";
constexpr std::array<const char*, StoredPrisoner::COUNT> VOICE_WORDS = {"Boss", "Teacher", "Girl",
                                                                        "Boy", "Mother"};

}  // namespace

// Ignores its argument and reads both selectors afresh. The left one is asked first, so it wins if
// both are selected. Without a lower bar the tool is cleared and the layers are left as they are.
void GameView::updateCurrentFx(const std::optional<std::string>&) {
    tool_ = nullptr;
    if (!lowBar_)
        return;
    // A selector with no state counts as ITEM0. The right one in state ITEM1, for example, looks
    // up (Right, 1), the socks entry, whose layer index is 5, not 1.
    const auto itemOf = [](const LowerBarSelectorBtn& selector) {
        return selector.state().value_or(LowerBarMenu::ITEM0) == LowerBarMenu::ITEM1 ? 1 : 0;
    };
    if (lowBar_->selectorLeft->selected())
        tool_ = tools::chosen(ToolSide::Left, itemOf(*lowBar_->selectorLeft));
    else if (lowBar_->selectorRight->selected())
        tool_ = tools::chosen(ToolSide::Right, itemOf(*lowBar_->selectorRight));
    applyCurrentFx();
}

void GameView::applyCurrentFx() {
    if (actor_)
        actor_->wake();
    if (tool_) {
        if (actor_) {
            // Stacking needs the head sprite, so without an actor the order stays as it was and
            // only the effects are switched.
            stackToolLayers(*tool_);
            actor_->shakeStop();
        }
        showEffects(tool_->index);
        if (actor_) {
            actor_->happy(false);
            if (!actor_->deadNow())
                lowBar_->healthBar->healthLevelRemote(LowerBarHealthBar::HEALTH_UP, START_HEALTH);
        }
    } else {
        showEffects(tools::NONE_INDEX);
        if (actor_) {
            actor_->happy(true);
            actor_->shakeStop();
        }
    }
}

void GameView::stackToolLayers(const Tool& tool) {
    // Without a head in this container there is no anchor to stack against, so the order is kept.
    const auto& head = actor_->headSprite();
    if (!head || childIndex(head.get()) < 0)
        return;
    // Directly in front of the head; setChildIndex counts without the moved child.
    const auto inFrontOf = [this](const platform::DisplayObject& moved,
                                  const platform::DisplayObject& anchor) {
        // With the head at 5, a layer at 2 goes to 5, because taking it out moves the head down to
        // 4; a layer at 8 goes to 6.
        const int at = childIndex(&anchor);
        return static_cast<std::size_t>(childIndex(&moved) < at ? at : at + 1);
    };
    setChildIndex(effectsManager_.get(), inFrontOf(*effectsManager_, *head));
    // Read only after the machines have moved, since that move can shift both indices. For
    // particles behind machines at 6: from 3 they go to 5, the machines having dropped to 5 and
    // being pushed back to 6; from 8 they go to 6 and push the machines to 7.
    const int machines = childIndex(effectsManager_.get());
    const int particles = childIndex(emmitersManager_.get());
    if (tool.particlesInFront)
        setChildIndex(emmitersManager_.get(), inFrontOf(*emmitersManager_, *effectsManager_));
    else
        setChildIndex(emmitersManager_.get(),
                      static_cast<std::size_t>(particles < machines ? machines - 1 : machines));
}

void GameView::showEffects(int fxIndex) {
    effectsManager_->show(fxIndex);
    emmitersManager_->show(fxIndex);
}

void GameView::resetEffects() {
    effectsManager_->reset();
    emmitersManager_->reset();
}

void GameView::doEmmitersUpdate() {
    // A start needs a chosen prisoner, a pressed pointer, no running treatment and an expired
    // block.
    if (effectsRunning_ || !given_.chosen() || !down_ || effectsRunningBlock_)
        return;
    effectsManager_->runEmmiters();
    emmitersManager_->runEmmiters();
    if (tool_) {
        raiseToolSound(true);
        allowTalkAngry_ = true;
    }
    effectsRunning_ = true;
    effectsRunningBlock_ = true;
    // The block counts from the start and outlives a stop: a treatment stopped after 300 ms still
    // leaves 700 ms to wait.
    blockTimer_ = screenStage()->runtime().clock.after(EFFECTS_BLOCK_TIME,
                                                       [this] { effectsRunningBlock_ = false; });
    if (actor_ && tool_) {
        actor_->shakeStart();
        emmiterScreamStart();
        actor_->thunder(tool_->name);
        actor_->pressed(true);
    }
}

void GameView::doEmmitersStop() {
    if (effectsRunning_)
        stopEmmitersNow(false);
}

// Works without asking whether a treatment runs; doEmmitersStop adds that check. With atOnce the
// pressed face is not reset. The start block is left to its own timer.
void GameView::stopEmmitersNow(bool atOnce) {
    if (effectsManager_) {
        effectsManager_->stopEmmiters();
        emmitersManager_->stopEmmiters(atOnce);
    }
    raiseToolSound(false);
    if (actor_) {
        actor_->shakeStop();
        actor_->thunder("");
        if (!atOnce)
            actor_->pressed(false);
    }
    emmiterScreamStop();
    effectsRunning_ = false;
}

void GameView::raiseToolSound(bool start) {
    if (!tool_)
        return;
    // Toxic gas has null sounds in the table and so plays nothing here.
    const char* sound = start ? tool_->startSound : tool_->stopSound;
    if (sound)
        playSound(sound);
}

// Screams at once and then books its own next call, giving screams at 0, 300, 600 ms and so on
// until emmiterScreamStop cancels the one pending call.
void GameView::emmiterScreamStart() {
    scream_ = true;
    if (tool_)
        raiseVoice(tool_->scream);
    screamTimer_ =
        screenStage()->runtime().clock.after(SCREAM_TIME, [this] { emmiterScreamStart(); });
}

void GameView::emmiterScreamStop() {
    scream_ = false;
    screamTimer_.cancel();
}

void GameView::talkCalm(bool on) {
    // Cancelling first keeps a repeated talkCalm(true) from running two chains of lines side by
    // side.
    talkTimer_.cancel();
    if (on)
        talkTimer_ =
            screenStage()->runtime().clock.after(TALK_CALM_FIRST, [this] { talkCalmOnce(); });
}

void GameView::talkCalmOnce() {
    raiseVoice(VOICE_TALK_CALM);
    const double wait =
        TALK_CALM_MIN + std::floor(screenStage()->runtime().random.random() * TALK_CALM_SPREAD);
    // Each line books the next; a draw of 0.5 gives 250 + 350 = 600 ms.
    talkTimer_ = screenStage()->runtime().clock.after(wait, [this] { talkCalmOnce(); });
}

void GameView::talkAngry() {
    raiseVoice(VOICE_TALK_ANGRY);
    allowTalkAngry_ = false;
}

void GameView::raiseVoice(const char* kind) {
    if (!given_.chosen())
        return;
    // The chosen() check above makes this dereference valid, and parse keeps the index below
    // COUNT, the size of the table.
    const char* word = VOICE_WORDS[*given_.index];
    SoundEvent event(SoundEvent::PLAY_SCREAM, SoundEvent::voiceFamily(kind, word));
    dispatch(event);
}

}  // namespace tantrum
