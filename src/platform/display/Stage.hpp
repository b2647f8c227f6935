#pragma once
// The root of the display tree: the screen's size, frame rate and quality, and the
// way to the runtime services (clock, tweens, audio, ...).

#include <functional>

#include "platform/display/DisplayObjectContainer.hpp"

namespace platform {

struct Runtime;

/// Rendering quality: Low samples every bitmap nearest (crisp artwork prepared at screen
/// size); High honours each bitmap's smoothing flag.
enum class StageQuality { Low, High };

/// The root container. Its size is the screen's in pixels and does not change during a
/// run. It is the target of pointer events over empty space, and every bubbling pointer
/// event reaches it unless a listener stops propagation.
class Stage : public DisplayObjectContainer {
  public:
    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }

    /// The runtime services of this run; set once by the runner before the game starts.
    Runtime& runtime() const;
    void setRuntime(Runtime* runtime) { runtime_ = runtime; }

    /// Frames per second of the frame event (the runner forwards it to the clock).
    void setFrameRate(double fps);
    double frameRate() const { return frameRate_; }
    void setFrameRateHook(std::function<void(double)> hook) { frameRateHook_ = std::move(hook); }

    StageQuality quality() const { return quality_; }
    void setQuality(StageQuality q);
    /// No automatic scaling: one content pixel is one screen pixel (always so here; kept
    /// as a flag so the game can state it).
    bool noScale() const { return noScale_; }
    void setNoScale(bool v) { noScale_ = v; }
    /// Content anchored at the top-left corner (always so here; a flag as above).
    bool alignTopLeft() const { return alignTopLeft_; }
    void setAlignTopLeft(bool v) { alignTopLeft_ = v; }

    /// Asks for the display to be drawn now rather than at the next frame
    /// (pressed button faces). The runner installs the drawing hook.
    void renderNow();
    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    /// Whether the picture may differ from the one of the previous call: a shown object
    /// changed, was added or removed, or a shown bitmap's data was drawn into. Resets the
    /// record; the runner draws only when this says so.
    bool takeChanges();

  protected:
    void treeChanged() override { changed_ = true; }

  private:
    int width_, height_;
    Runtime* runtime_ = nullptr;
    StageQuality quality_ = StageQuality::High;
    bool noScale_ = true;
    bool alignTopLeft_ = true;
    double frameRate_ = 30;
    std::function<void(double)> frameRateHook_;
    std::function<void()> renderHook_;
    bool changed_ = true;  // nothing drawn yet
};

}  // namespace platform
