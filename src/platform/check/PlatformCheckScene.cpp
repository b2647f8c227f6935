/*
 * Lays out a test scene in rows and wires it to the runtime's stage, clock, tweens, audio,
 * pointer, accelerometer and application. The build steps run once, after the stage size has been
 * read, since positions and sizes derive from it. Input then arrives through listeners that move
 * objects, update counters and write log lines. Dragging is split: the box starts it, while the
 * stage moves and ends it through shared state. Callbacks capture the scene itself, so handles for
 * listeners on runtime objects are kept as members.
 */
#include "platform/check/PlatformCheckScene.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/app/Application.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/TempPath.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/check/CheckArtwork.hpp"
#include "platform/check/SegmentNumber.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/time/Timer.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {

namespace {

constexpr std::uint32_t BACKGROUND = 0xFF1B1B24;
constexpr std::uint32_t TRACK = 0xFF3A3A48;
constexpr std::uint32_t DRAG_COLOUR = 0xFFE88A2E;
constexpr std::uint32_t BEEP_COLOUR = 0xFF3FBF6A;
constexpr std::uint32_t BALL_COLOUR = 0xFFD6D6E0;
constexpr std::uint32_t DIGIT_COLOUR = 0xFFF2C14E;
constexpr std::uint32_t TILT_COLOURS[3] = {0xFFE0463C, 0xFF3FBF6A, 0xFF4E8DF2};
constexpr std::uint32_t BLINK_COLOUR = 0xFFE0463C;

constexpr const char* BEEP = "check-beep";
constexpr double BEEP_VOLUME = 0.5;
constexpr double TWEEN_MS = 1200;
constexpr double BLINK_MS = 500;
// Frame rates set when the application is activated and deactivated.
constexpr double ACTIVE_FPS = 30;
constexpr double BACKGROUND_FPS = 1;
constexpr double TILE_ROTATION = 30;
constexpr double FADED_ALPHA = 0.4;
constexpr int TILE_COUNT = 5;

// Rows, as shares of the stage height.
constexpr double ROW_TILES = 0.10;
constexpr double ROW_DRAG = 0.27;
constexpr double ROW_TWEEN = 0.42;
constexpr double ROW_SWIPES = 0.52;
constexpr double ROW_TILT = 0.68;
constexpr double ROW_CLOCK = 0.86;

/// The check scene: one object per platform feature, laid out in rows.
class PlatformCheckScene : public Sprite {
  public:
    // Only stores the reference, which has to stay valid as long as the scene; the content is made
    // by build().
    explicit PlatformCheckScene(Runtime& rt) : rt_(rt) {}

    // The size is read once here, so a later change of the stage size does not move anything.
    void build() {
        w_ = rt_.stage.stageWidth();
        h_ = rt_.stage.stageHeight();
        // A common length that fits both directions: a stage of 800 x 1280 gives 100, one of 1280
        // x 800 gives 62.5, limited by the height.
        unit_ = std::min(w_ / 8.0, h_ / 12.8);
        buildBackground();
        buildTiles();
        buildDragBox();
        buildBeep();
        buildTweenBall();
        buildSwipeCounters();
        buildTiltBars();
        buildClock();
        listenToStage();
        listenToApp();
    }

  private:
    /// A named container at (x, y) that logs its clicks.
    std::shared_ptr<Sprite> named(const std::string& name, double x, double y) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->setPosition(x, y);
        s->addListener(ev::CLICK, [this, name](Event& e) {
             rt_.log.line("Check click " + name);
             // Ends the click at this object, so one tap is not handled again by the listeners
             // further up.
             e.stopPropagation();
         }).release();
        addChild(s);
        return s;
    }

    void buildBackground() {
        auto bg = std::make_shared<Shape>();
        bg->fillRect({0, 0, w_, h_}, BACKGROUND);
        bg->setMouseEnabled(false);  // clicks on it reach the stage
        addChild(bg);
    }

    void buildTiles() {
        // Leaves room for two more tiles, which is shared out as gaps, and stays at 8 pixels or
        // more on tiny stages.
        int size = std::max(8, static_cast<int>(w_ / (TILE_COUNT + 2.0)));
        auto data = CheckArtwork::tile(size);
        const char* names[TILE_COUNT] = {"tile-plain", "tile-rotated", "tile-mirrored",
                                         "tile-masked", "tile-faded"};
        // Five tiles have six gaps, counting both margins: at a width of 840 a tile is 120 and a
        // gap 40, so the first centres are at 100 and 260.
        double gap = (w_ - TILE_COUNT * size) / (TILE_COUNT + 1.0);
        for (int i = 0; i < TILE_COUNT; ++i) {
            double cx = gap + i * (size + gap) + size / 2.0;
            auto tile = named(names[i], cx, h_ * ROW_TILES);
            // The tiles share one picture, so the differences between them come from the display
            // properties alone.
            auto bitmap = std::make_shared<Bitmap>(data, true);
            // Puts the middle of the picture on the container's origin, so that rotation and
            // mirroring happen in place.
            bitmap->setPosition(-size / 2.0, -size / 2.0);
            tile->addChild(bitmap);
            if (i == 1)
                tile->setRotation(TILE_ROTATION);
            if (i == 2)
                tile->setScaleX(-1);
            // The rectangle runs from the left edge to the centre, leaving the half with the
            // upright bar visible.
            if (i == 3)
                tile->setMask(Rect{-size / 2.0, -size / 2.0, size / 2.0, double(size)});
            if (i == 4)
                tile->setAlpha(FADED_ALPHA);
        }
    }

    void buildDragBox() {
        double size = unit_ * 1.5;
        drag_ = named("drag-box", w_ * 0.2, h_ * ROW_DRAG);
        auto shape = std::make_shared<Shape>();
        shape->fillRect({-size / 2, -size / 2, size, size}, DRAG_COLOUR);
        drag_->addChild(shape);
        drag_
            ->addListener(ev::POINTER_DOWN,
                          [this](Event& e) {
                              dragging_ = true;
                              // Remembers where within the box it was grabbed, so it does not jump
                              // to the pointer: grabbed at 130 with the box at 100, the offset is
                              // 30, and a move to 150 puts the box at 120.
                              grab_ = {e.stagePoint.x - drag_->x(), e.stagePoint.y - drag_->y()};
                          })
            .release();
    }

    void buildBeep() {
        // Written to a private temporary file for the time of loading.
        TempPath file = TempPath::file("platform-check-", ".wav");
        // The file has to be complete before load() is given its path.
        CheckArtwork::writeBeep(file.path());
        rt_.audio.load(BEEP, file.path());
        auto button = named("beep", w_ * 0.75, h_ * ROW_DRAG);
        auto shape = std::make_shared<Shape>();
        shape->fillCircle({0, 0}, unit_ * 0.8, BEEP_COLOUR);
        button->addChild(shape);
        button->addListener(ev::CLICK, [this](Event&) { rt_.audio.play(BEEP, 0, BEEP_VOLUME); })
            .release();
    }

    void buildTweenBall() {
        auto track = std::make_shared<Shape>();
        track->fillRect({unit_, h_ * ROW_TWEEN - 2, w_ - 2 * unit_, 4}, TRACK);
        track->setMouseEnabled(false);
        addChild(track);
        ball_ = named("tween-ball", unit_, h_ * ROW_TWEEN);
        auto shape = std::make_shared<Shape>();
        shape->fillCircle({0, 0}, unit_ * 0.4, BALL_COLOUR);
        ball_->addChild(shape);
        // The ball starts at the left end, so the first swing goes right.
        swing(w_ - unit_);
    }

    /// Tweens the ball to `x`, then back: an endless loop of tweens.
    void swing(double x) {
        // The end opposite to the target: with a width of 800 and a unit of 100, a swing to 700 is
        // followed by one to 100, and that by one to 700.
        double back = x > w_ / 2 ? unit_ : w_ - unit_;
        TweenSpec timing;
        timing.durationMs = TWEEN_MS;
        timing.ease = Ease::SineInOut;
        // Completion starts the next swing, which keeps the loop going without a repeat setting;
        // the return position is captured by value because this call is long over by then.
        timing.onComplete = [this, back] { swing(back); };
        // One handle is enough, as each swing begins only when the previous one has completed.
        swingTween_ = rt_.tweens.to(ball_, {{Prop::X, x}}, timing);
    }

    void buildSwipeCounters() {
        // The stage's swipe listener depends on this setting, which applies to the pointer input
        // as a whole and not just to this row.
        rt_.pointer.setSwipeEnabled(true);
        double digit = unit_ * 0.9;
        swipeLeft_ = std::make_shared<SegmentNumber>(digit, DIGIT_COLOUR);
        swipeLeft_->setPosition(w_ * 0.15, h_ * ROW_SWIPES);
        swipeRight_ = std::make_shared<SegmentNumber>(digit, DIGIT_COLOUR);
        swipeRight_->setPosition(w_ * 0.65, h_ * ROW_SWIPES);
        for (const auto& n : {swipeLeft_, swipeRight_}) {
            // The counters only display, so they do not take clicks meant for the stage.
            n->setMouseEnabled(false);
            addChild(n);
        }
    }

    void buildTiltBars() {
        for (int i = 0; i < 3; ++i) {
            auto bar = std::make_shared<Shape>();
            bar->setPosition(w_ / 2, h_ * ROW_TILT + i * unit_ * 0.6);
            bar->setMouseEnabled(false);
            addChild(bar);
            tiltBars_.push_back(bar);
        }
        // Draws the bars before the first sensor event; all three have to exist by now, because
        // showTilt() indexes them by axis.
        showTilt(rt_.accelerometer.last());
        connections_.push_back(rt_.accelerometer.addListener(
            ev::ACCELEROMETER_UPDATE, [this](Event&) { showTilt(rt_.accelerometer.last()); }));
    }

    /// One bar per axis, from the centre: a full half width is 1 g.
    void showTilt(const Acceleration& a) {
        const double values[3] = {a.x, a.y, a.z};
        double half = w_ / 2 - unit_, thick = unit_ * 0.35;
        for (int i = 0; i < 3; ++i) {
            Shape& bar = *tiltBars_[static_cast<std::size_t>(i)];
            // Shapes gather their fills, so the previous reading is wiped before the track and the
            // bar are drawn again.
            bar.clear();
            bar.fillRect({-half, -thick / 2, 2 * half, thick}, TRACK);
            // Stronger readings stop at the end of the track.
            double len = std::clamp(values[i], -1.0, 1.0) * half;
            // A negative length moves the left edge instead of giving a negative width: with a
            // half width of 300, a reading of -0.5 fills from -150 to 0. A reading of 0 still
            // shows a sliver one pixel wide.
            bar.fillRect({std::min(0.0, len), -thick / 2, std::max(1.0, std::abs(len)), thick},
                         TILT_COLOURS[i]);
        }
    }

    void buildClock() {
        seconds_ = std::make_shared<SegmentNumber>(unit_ * 0.9, DIGIT_COLOUR);
        seconds_->setPosition(w_ * 0.15, h_ * ROW_CLOCK);
        seconds_->setMouseEnabled(false);
        addChild(seconds_);
        // Runs on each frame, but the division drops the fraction, so 12 700 ms gives 12 and the
        // digits are redrawn just once a second.
        connections_.push_back(rt_.clock.onFrame(
            [this] { seconds_->setValue(static_cast<long>(rt_.clock.now() / 1000)); }));
        blink_ = std::make_shared<Shape>();
        blink_->fillRect({-unit_ / 2, -unit_ / 2, unit_, unit_}, BLINK_COLOUR);
        // The square is centred on its position while the digits hang down from theirs; half the
        // digit height of 0.9 units brings the two level.
        blink_->setPosition(w_ * 0.75, h_ * ROW_CLOCK + unit_ * 0.45);
        blink_->setMouseEnabled(false);
        addChild(blink_);
        // Each firing flips the visibility, so a full blink takes two of them, 1000 ms.
        blinkTimer_ = std::make_unique<Timer>(rt_.clock, BLINK_MS, true,
                                              [this] { blink_->setVisible(!blink_->visible()); });
        blinkTimer_->start();
    }

    void listenToStage() {
        Stage& stage = rt_.stage;
        // Moves and releases are heard on the stage rather than on the box, so a quick drag goes
        // on when the pointer leaves the box.
        connections_.push_back(stage.addListener(ev::POINTER_MOVE, [this](Event& e) {
            if (dragging_)
                drag_->setPosition(e.stagePoint.x - grab_.x, e.stagePoint.y - grab_.y);
        }));
        connections_.push_back(
            stage.addListener(ev::POINTER_UP, [this](Event&) { dragging_ = false; }));
        connections_.push_back(stage.addListener(ev::CLICK, [this](Event& e) {
            // The background ignores the mouse, so a tap on an empty place has the stage itself as
            // its target.
            if (e.target() == &rt_.stage)
                rt_.log.line("Check click stage");
        }));
        connections_.push_back(stage.addListener(ev::SWIPE, [this](Event& e) {
            // The sign of the event's value gives the direction: negative counts as left.
            bool left = asNumber(e.value()) < 0;
            auto& counter = left ? swipeLeft_ : swipeRight_;
            counter->setValue(counter->value() + 1);
            rt_.log.line(std::string("Check swipe ") + (left ? "left" : "right"));
        }));
    }

    void listenToApp() {
        Application& app = rt_.app;
        // Keys are logged and left to their default action: the back key leaves.
        connections_.push_back(app.addListener(
            ev::KEY_DOWN, [this](Event& e) { rt_.log.line("Check key " + asText(e.value())); }));
        connections_.push_back(app.addListener(ev::ACTIVATE, [this](Event&) {
            rt_.log.line("Check activate");
            // Undoes the slow rate set on deactivation.
            rt_.stage.setFrameRate(ACTIVE_FPS);
        }));
        connections_.push_back(app.addListener(ev::DEACTIVATE, [this](Event&) {
            rt_.log.line("Check deactivate");
            // One frame a second also slows what hangs on frames, such as the seconds display.
            rt_.stage.setFrameRate(BACKGROUND_FPS);
        }));
        // The request is only logged; nothing here tries to hold it up.
        connections_.push_back(
            app.addListener(ev::EXITING, [this](Event&) { rt_.log.line("Check exit request"); }));
    }

    Runtime& rt_;
    double w_ = 0, h_ = 0, unit_ = 0;
    std::shared_ptr<Sprite> drag_, ball_;
    // Set by a press on the box and cleared by a release anywhere on the stage; the grab offset
    // below has meaning only while this is true.
    bool dragging_ = false;
    Point grab_;
    std::shared_ptr<SegmentNumber> swipeLeft_, swipeRight_, seconds_;
    std::vector<std::shared_ptr<Shape>> tiltBars_;
    std::shared_ptr<Shape> blink_;
    // The timer and the handles are declared after the objects their callbacks use: members are
    // destroyed in reverse order, so these go first.
    std::unique_ptr<Timer> blinkTimer_;
    std::vector<Handle> connections_;
    Handle swingTween_;
};

}  // namespace

// Construction and building are separate steps: the scene is put on the stage empty and then
// filled.
std::shared_ptr<Sprite> bootPlatformCheck(Runtime& runtime) {
    auto scene = std::make_shared<PlatformCheckScene>(runtime);
    runtime.stage.addChild(scene);
    scene->build();
    return scene;
}

}  // namespace platform
