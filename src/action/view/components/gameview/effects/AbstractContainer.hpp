#pragma once
// One part of a machine: a sprite with one canvas that shows the machine's frames.

#include <memory>
#include <string>

#include "action/model/vo/AtlasFrame.hpp"
#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace tantrum {

/// The five timing numbers of a container, positions in its frame list counted from 0.
struct ContainerTiming {
    int introDelay = 0;
    int introStart = 0;
    int introEnd = 0;
    int loopStart = 0;  ///< 0: no working loop
    int loopEnd = 0;
};

/// A sprite showing one frame of the machine's sheet at a time through the picture `back`:
/// the frame's rectangle of the shared sheet, cut to the container's frame size (a fixed
/// design size times the screen ratio), with no pixels copied. It moves along one axis
/// between a hidden and a shown position. The picture is made once the container is on the
/// stage; until then every call shows nothing.
class AbstractContainer : public BuiltOnStage {
  public:
    /// A container whose canvas is designW x designH design pixels.
    AbstractContainer(int designW, int designH);
    ~AbstractContainer() override;

    /// Takes the frame list (in playing order) and the prepared sheet of `sheet`, asked of
    /// the screen holding the machines; with no such bitmap the container keeps no sheet.
    void setup(const std::string& sheet, Atlas frames);
    /// One opening step: draws the frame at introStart while the counter is below
    /// introDelay, else the one at introStart + counter - introDelay, and counts up to
    /// introDelay + introEnd. A container without frames stays invisible.
    void update();
    /// Counter 0, canvas invisible, working loop stopped.
    void reset();
    /// Starts (or restarts) the working loop at loopStart, one frame per frame event,
    /// cycling up to loopEnd; nothing without frames or without a loop (loopStart 0).
    void runEmmiter();
    /// Stops the loop and draws the resting frame (introEnd); the counter stays.
    void stopEmmiter();
    /// Shows the named frame's rectangle (times the ratio) of the sheet, cut to the frame
    /// size; a name missing from the frame list changes nothing.
    void doBlitting(const std::string& name);

    void introDelay(int v) { timing_.introDelay = v; }
    void introStart(int v) { timing_.introStart = v; }
    void introEnd(int v) { timing_.introEnd = v; }
    void loopStart(int v) { timing_.loopStart = v; }
    void loopEnd(int v) { timing_.loopEnd = v; }
    /// All five numbers at once.
    void setTiming(const ContainerTiming& t) { timing_ = t; }

    /// Works out the hidden and shown positions on a stage of w x h pixels, `lift` being
    /// the design lift of 44 pixels in stage pixels, and puts the container where it hides.
    virtual void workOutPositions(double w, double h, int lift) = 0;
    /// The property a move animates (x for the side containers, y for the centre one).
    virtual platform::Prop axis() const = 0;
    double hiddenPosition() const { return hidden_; }
    double shownPosition() const { return shown_; }
    /// The moving coordinate now.
    double position() const;
    /// Puts the container at its hidden position at once.
    void putHidden();

    /// Moves to the shown position over `durationMs` after `delayMs`, one opening step on
    /// every animation step; does nothing when already there or already moving in. Replaces
    /// a move out under way.
    void moveIn(double durationMs, double delayMs);
    /// Moves to the hidden position over `durationMs` and resets on arrival; does nothing
    /// when already there. Replaces any move under way.
    void moveOut(double durationMs);
    /// Cancels a move under way.
    void stopMoving() { move_.cancel(); }

    const std::shared_ptr<platform::Bitmap>& back() const { return back_; }
    /// The frame size in stage pixels (0 before the container is on the stage).
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }
    const Atlas& frames() const { return frames_; }
    bool hasSheet() const { return static_cast<bool>(sheetData_); }
    int counter() const { return counter_; }
    const ContainerTiming& timing() const { return timing_; }
    /// Whether the working loop is subscribed to the frame event.
    bool looping() const { return loop_.active(); }
    /// Whether a move (or its delay) is under way.
    bool moving() const { return move_.active(); }

  protected:
    /// Sets both positions (the hidden one already cut to whole pixels).
    void setPositions(double hidden, double shown) { hidden_ = hidden, shown_ = shown; }

  private:
    void build() final;
    void drawAt(int position);
    void loopStep();

    int designW_, designH_;
    int frameW_ = 0, frameH_ = 0;
    std::shared_ptr<platform::Bitmap> back_;
    Atlas frames_;
    std::shared_ptr<platform::BitmapData> sheetData_;
    AtlasSheet sheet_;
    ContainerTiming timing_;
    int counter_ = 0;
    double hidden_ = 0, shown_ = 0;
    platform::Handle loop_;
    platform::Handle move_;
    bool movingIn_ = false;
};

}  // namespace tantrum
