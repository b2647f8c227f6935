#pragma once
// The dungeon's particle layer: what the chosen tool throws at the prisoner while it is
// pressed.

#include <memory>
#include <string>

#include "action/model/vo/AtlasFrame.hpp"
#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/gameview/Tools.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
class BitmapData;
class Event;
}  // namespace platform

namespace tantrum {

class EmmiterFire;
class EmmiterSmoke;
class EmmiterSock;
class EmmiterThunder;
struct EmmiterSource;

/// Makes the particles of the current tool at each start of a treatment: one flame for
/// fire, a stream of smoke puffs (each with its sound) for toxic gas, one bolt replaced
/// again and again for electricity, and a sock that swings under the finger for socks;
/// ends the newest of each at the end of a treatment, gently or at once. Builds itself
/// once it is on the stage, from the prepared-bitmap list it was given.
class EmmitersManager : public BuiltOnStage, public GraphicsHolder {
  public:
    /// The current tool's name when there is none (the tools are named in `tools::ALL`).
    static constexpr const char* FX_NONE = "FxNone";

    static constexpr const char* SHEET_FIRE = "GameViewEmmiterFire";
    static constexpr const char* SHEET_SMOKE = "GameViewEmmiterSmoke";
    static constexpr const char* SHEET_THUNDER = "GameViewEmmiterThunder";
    static constexpr const char* SOCK_ITEM = "GameViewEmmiterSockItem";

    /// A new puff follows every PUFF_MIN_MS to PUFF_MAX_MS, a new bolt every BOLT_MIN_MS
    /// to BOLT_MAX_MS (whole milliseconds drawn from the game's random source).
    static constexpr int PUFF_MIN_MS = 300;
    static constexpr int PUFF_MAX_MS = 600;
    static constexpr int BOLT_MIN_MS = 100;
    static constexpr int BOLT_MAX_MS = 200;

    EmmitersManager();
    ~EmmitersManager() override;

    /// The screen ratio; the emitters read it.
    double scale = 1;
    /// The pixels of the three emitter sheets (nullptr while not prepared).
    std::shared_ptr<platform::BitmapData> sheetFire, sheetSmoke, sheetThunder;
    /// The one sock picture every sock holder shows in turn (nullptr while not prepared).
    std::shared_ptr<platform::Bitmap> itemSockBitmap;

    /// Sets the current tool: 0 fire, 1 electricity, 2 toxic gas, 5 socks, anything else
    /// none. Nothing is drawn or removed.
    void show(int index);
    /// Starts the current tool's particles; nothing without a tool.
    void runEmmiters();
    /// Ends the newest flame, puff, bolt and sock (gently, or at once when `now`) and stops
    /// the puff and bolt series. A bolt always goes at once.
    void stopEmmiters(bool now = false);
    /// Ends everything gently and forgets the tool.
    void reset();

    const std::string& currentFx() const { return currentFx_; }
    bool sockAllowed() const { return sockAllowed_; }
    bool swinging() const { return swinging_; }
    /// The newest of each kind while it is still in the layer, else nullptr.
    std::shared_ptr<EmmiterFire> flame() const;
    std::shared_ptr<EmmiterSmoke> puff() const;
    std::shared_ptr<EmmiterThunder> bolt() const;
    std::shared_ptr<EmmiterSock> sock() const;
    /// Whether the next puff or bolt is scheduled.
    bool puffPending() const { return puffTimer_.active(); }
    bool boltPending() const { return boltTimer_.active(); }

  private:
    void build() final;
    EmmiterSource source(const std::shared_ptr<platform::BitmapData>& sheet,
                         const Atlas& atlas) const;
    void startFlame();
    void nextPuff();
    void nextBolt();
    void makeSock(platform::Point stagePoint);
    /// One of four places with equal chances: mirrored or not, upper or lower.
    template <class Particle>
    void flipAtRandom(Particle& particle);
    int randomWhole(int a, int b) const;
    bool sockCurrent() const { return currentFx_ == tools::SOCKS; }

    Atlas fireAtlas_, smokeAtlas_, thunderAtlas_;
    std::string currentFx_ = FX_NONE;
    std::weak_ptr<EmmiterFire> flame_;
    std::weak_ptr<EmmiterSmoke> puff_;
    std::weak_ptr<EmmiterThunder> bolt_;
    std::weak_ptr<EmmiterSock> sock_;
    platform::Handle puffTimer_;
    platform::Handle boltTimer_;
    bool sockAllowed_ = false;
    bool swinging_ = false;
};

}  // namespace tantrum
