#pragma once
// One particle of a tool: a small frame animation cut from a half-size sheet and shown
// four times enlarged.

#include <memory>
#include <string>

#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Clock.hpp"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace tantrum {

/// What an emitter takes from its manager: the sheet (frames stored at half their atlas
/// coordinates), its atlas, the screen ratio and the game clock.
struct EmmiterSource {
    std::shared_ptr<platform::BitmapData> sheet;
    const Atlas* atlas = nullptr;
    double scale = 1;
    platform::ClockRef clock;
};

/// A sprite scaled by four holding one canvas of half a frame's atlas size times the
/// ratio; a repeating step timer on the game clock advances its counter and redraws the
/// canvas by copying one rectangle of the sheet. It ends gently (`destroy`) or at once
/// (`destroyNow`, which also removes it from its manager).
class AbstractEmmiter : public platform::Sprite {
  public:
    static constexpr const char* VARIANT_LOOP = "VariantLoop";
    static constexpr const char* VARIANT_END = "VariantEnd";
    /// How much larger the canvas is shown.
    static constexpr double ENLARGED = 4;
    /// Milliseconds from a gentle end to the removal.
    static constexpr double REMOVAL_MS = 2000;

    ~AbstractEmmiter() override;

    /// Ends gently: "VariantEnd", then removal 2000 ms later.
    virtual void destroy();
    /// Cancels the removal and the steps, frees the canvas, drops the sheet and leaves the
    /// manager. Does nothing once done.
    void destroyNow();

    const std::string& variant() const { return variant_; }
    int counter() const { return counter_; }
    /// Whether destroyNow has run.
    bool removed() const { return removed_; }
    /// Whether the step timer still runs, and whether a removal is pending.
    bool stepping() const { return step_.active(); }
    bool removalPending() const { return removal_.active(); }
    const std::shared_ptr<platform::BitmapData>& canvas() const { return canvas_; }
    /// Width and height of the canvas before enlarging.
    double canvasW() const;
    double canvasH() const;

  protected:
    /// An emitter on `source`, stepping every `stepMs` from now, starting in `variant`.
    AbstractEmmiter(const EmmiterSource& source, double stepMs, const char* variant);

    /// One step of the counter and its drawing.
    virtual void step() = 0;
    /// Copies the frame at a position of the atlas to the canvas's top-left corner.
    void drawAt(int position);
    void stopStepping() { step_.cancel(); }
    void setVariant(const char* v) { variant_ = v; }
    /// Starts the removal timer (replacing a pending one).
    void scheduleRemoval();
    /// Mirrors (scale -4) or not, and places the picture left or right of the middle and
    /// above (upper: by `upperLift` design pixels) or below (by `lowerDrop`) the middle of
    /// the stage, both before the common lift of 44.
    void place(bool mirror, bool upper, double upperLift, double lowerDrop);

    int counter_ = 0;

  private:
    std::shared_ptr<platform::BitmapData> sheetData_;
    AtlasSheet sheet_;
    const Atlas* atlas_;
    std::shared_ptr<platform::BitmapData> canvas_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::string variant_;
    platform::ClockRef clock_;
    platform::Handle step_;
    platform::Handle removal_;
    bool removed_ = false;
};

}  // namespace tantrum
