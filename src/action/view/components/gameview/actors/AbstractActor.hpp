#pragma once
// The dungeon prisoner: a rag doll of fourteen bodies hanging by four shackles, with the
// fourteen pictures that follow it, its looks, its writhing and its death.

#include <box2d/box2d.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "action/model/vo/PrisonerFrames.hpp"
#include "action/view/components/gameview/Tools.hpp"
#include "action/view/components/gameview/actors/ActorBlueprint.hpp"
#include "action/view/components/gameview/actors/PartLooks.hpp"
#include "action/view/components/gameview/actors/PrisonerScreen.hpp"
#include "action/view/components/gameview/actors/RagDoll.hpp"
#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Timer.hpp"

namespace platform {
class Clock;
class Random;
}  // namespace platform

namespace tantrum {

/// Base of the five dungeon prisoners, which differ only in their sheet. Builds itself on
/// construction: timers, then its RagDoll (bodies, hinges, anchors, shackles, sprites
/// stacked in the screen's actor layer). The world must be the screen engine's; the
/// prisoner borrows it (RagDoll). Destroying the object destroys the prisoner.
class AbstractActor {
  public:
    /// The tool whose work makes the prisoner flicker to its skeleton.
    static constexpr std::string_view THUNDER_FX = tools::THUNDER;
    static constexpr double SHAKE_INTERVAL_MS = 100;
    static constexpr double FLICKER_INTERVAL_MS = 50;

    virtual ~AbstractActor();
    AbstractActor(const AbstractActor&) = delete;
    AbstractActor& operator=(const AbstractActor&) = delete;

    /// Moves every surviving sprite to its body (30 pixels per metre) and turns it by the
    /// body angle plus its rotation offset. Called once per frame after the world step.
    void update();
    /// Something moves the prisoner (a tap, the lever, a tool): its doll wakes and swings
    /// freely before it settles again.
    void wake();
    /// Stops both timers, releases the surviving canvases, removes their sprites, destroys
    /// the surviving bodies and the anchors still there. Only the first call does anything.
    void destroy();

    /// 0 dresses, any other number undresses; full redraw.
    void outfit(int n);
    /// Damage level 0, 1 or 2 (std::invalid_argument otherwise); full redraw.
    void damage(int n);
    /// Whether no tool is chosen (the calm faces); full redraw.
    void happy(bool flag);
    /// Being dragged or treated: true redraws only the head, with the pressed face; false
    /// ends with thunder(""). Ignored while killed, unconscious or destroyed.
    void pressed(bool flag);
    /// Faints (true) or wakes (false); `kind` (0 at health 100, 1 at 0) changes no picture.
    /// Ends with thunder("").
    void unconscious(bool flag, int kind = 0);
    /// "FxThunder" starts the flicker; anything else stops it and redraws everything.
    void thunder(std::string_view fx = "");
    /// Start / stop the shaking impulses, one every SHAKE_INTERVAL_MS.
    void shakeStart();
    void shakeStop();
    /// One random impulse on the torso at its centre of mass (none once it is gone).
    void doShake();
    /// Tears off the head and one to four other parts, frees the legs and asks the screen
    /// for blood. Returns the kill part numbers in drawing order, head last; only the
    /// first call on a living, built prisoner does anything (later ones return nothing).
    std::vector<int> doKill();

    /// A new canvas holding the named frame at the sprite scale, or nullptr when the atlas
    /// lacks the name (the current rectangle then stays as it was).
    std::shared_ptr<platform::BitmapData> spriteSheetDataByName(std::string_view name);
    /// The scaled rectangle of the frame last cut or drawn.
    const platform::Rect& currentRect() const { return sheet_.currentRect(); }

    /// The torso and the head, or nullptr once killed or destroyed.
    b2Body* body() const { return bodyOf(ActorPart::ACTOR_BODY); }
    b2Body* head() const { return bodyOf(ActorPart::HEAD_BODY); }
    /// The head's sprite (the screen stacks layers against it), or nullptr once gone.
    const std::shared_ptr<platform::Sprite>& headSprite() const {
        return spriteOf(ActorPart::HEAD_BODY);
    }
    /// A body, its sprite and canvas, or nullptr once killed or destroyed.
    b2Body* bodyOf(ActorPart part) const { return doll_ ? doll_->body(part) : nullptr; }
    const std::shared_ptr<platform::Sprite>& spriteOf(ActorPart part) const;
    const std::shared_ptr<platform::BitmapData>& canvasOf(ActorPart part) const {
        return looks_[index(part)].shown();
    }
    /// The sprite's rotation offset in degrees.
    static double spriteRotationOf(ActorPart part);
    /// An anchor body, or nullptr once destroyed.
    b2Body* anchorOf(ActorAnchor anchor) const { return doll_ ? doll_->anchor(anchor) : nullptr; }
    /// The doll the prisoner is built on (nullptr only while construction fails).
    const RagDoll* ragDoll() const { return doll_.get(); }

    /// "Dressed" or "UnDressed"; "Damage0" to "Damage2".
    const std::string& outfitMode() const { return outfitMode_; }
    const std::string& damageMode() const { return damageMode_; }
    /// No tool chosen; being dragged or treated.
    bool happyNow() const { return happyNow_; }
    bool pressedNow() const { return pressedNow_; }
    /// Unconscious (fainted), despite the name.
    bool deadNow() const { return deadNow_; }
    /// Killed (parts torn off, nothing drawn any more); destroyed (nothing left).
    bool killedNow() const { return killedNow_; }
    bool destroyed() const { return destroyed_; }
    /// Whether the shaking and flicker timers run.
    bool shaking() const { return shakeTimer_ && shakeTimer_->running(); }
    bool flickering() const { return flickerTimer_ && flickerTimer_->running(); }
    /// The construction scale s, the size factor k = 1.5 s (metres per prisoner unit) and
    /// the sprite scale s / 2.
    double scale() const { return scale_; }
    double sizeFactor() const { return sizeFactor_; }
    double spriteScale() const { return scale_ / 2; }
    /// The identity of the sheet and its atlas records.
    const std::string& sheetName() const { return sheetName_; }
    const Atlas& coordsArray() const { return sheet_.atlas(); }

  protected:
    /// Builds the prisoner of `sheetName` on `screen` in its engine's world at scale `scale`
    /// (the dungeon passes 2 x the screen ratio), cutting from the sheet and atlas the
    /// screen holds. Throws std::logic_error when the sheet is not prepared or has no atlas
    /// or the layer is not on the stage; nothing is left behind then.
    AbstractActor(PrisonerScreen& screen, double scale, std::string_view sheetName);

  private:
    static std::size_t index(ActorPart part) { return static_cast<std::size_t>(part); }

    void loadSheet();
    void constructTimer(platform::Clock& clock);
    void constructDoll(const b2Vec2& stageCentre);

    bool canDraw() const;
    std::string frameName(ActorPart part) const;
    std::string_view headSuffix() const;
    void drawFrame(ActorPart part, const std::string& name, bool skeleton = false);
    void drawHead();
    void reloadBitmaps();
    void drawSkeleton();
    void flickerTick();
    double randomNumber(double a, double b) const;
    /// randomNumber(a, b), then minus or plus with equal chance.
    double randomSigned(double a, double b) const;
    void stopTimers();
    void releaseCanvas(ActorPart part);
    void killPart(const KillBlueprint& kill);

    PrisonerScreen& screen_;
    double scale_;
    double sizeFactor_;
    std::string sheetName_;
    AtlasSheet sheet_;
    platform::Random* random_ = nullptr;
    std::unique_ptr<platform::Timer> shakeTimer_;
    std::unique_ptr<platform::Timer> flickerTimer_;
    /// The looks each of the doll's sprites switches between, by ActorPart.
    std::array<PartLooks, ACTOR_PART_COUNT> looks_;
    std::unique_ptr<RagDoll> doll_;

    std::string outfitMode_{PRISONER_OUTFITS[0]};
    std::string damageMode_{PRISONER_DAMAGES[0]};
    bool happyNow_ = true;
    bool pressedNow_ = false;
    bool deadNow_ = false;
    bool killedNow_ = false;
    bool destroyed_ = false;
};

}  // namespace tantrum
