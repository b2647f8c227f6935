/*
 * Plays the game's tour at one stage size and records what does not fit on the stage.
 * checkStageLayout starts a headless game and passes a callback to the tour; for each stop it
 * reports, collect goes through the listed display objects and picks out controls and titles. Some
 * rectangles are first cut down to the part that matters, such as the painted pixels of a picture.
 * Collector counts each one and adds a fault to the shared LayoutCheck when it crosses a stage
 * edge, and describe turns those faults into text.
 */
#include "StageLayout.hpp"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "ScreenTour.hpp"
#include "action/view/components/abstract/AbstractBtn.hpp"
#include "action/view/components/characterview/CharacterContentQuestionBox.hpp"
#include "action/view/components/creditsview/CreditsContent.hpp"
#include "action/view/components/creditsview/CreditsView.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/dialogs/DialogManager.hpp"
#include "action/view/components/menuview/ExitDialog.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarLeverage.hpp"
#include "action/view/components/navigation/TopBarTitleField.hpp"
#include "action/view/components/splashview/SplashView.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "support/GameRun.hpp"

namespace tantrum::testing {
namespace {

/// The credits link's touchable band spans the whole page, wider than the stage whenever the
/// stage is taller than about 800:760; what the player sees of it and taps is the address,
/// which the page draws within this many design pixels of the page's middle either way
/// (the band's tinted frame around it is decoration).
constexpr double CREDITS_LINK_HALF_WIDTH = 252;
/// Slack for the fractional bounds of turned objects.
constexpr double EPSILON = 1e-6;

// Stage pixels per design pixel, taken from the height alone: a stage 640 high gives 0.5 whatever
// its width.
double ratioOf(const platform::Stage& stage) {
    return stage.stageHeight() / 1280.0;
}

/// The part of `bitmap`'s bounds that holds pixels that are not fully transparent.
platform::Rect paintedBounds(const platform::Bitmap& bitmap) {
    const platform::Rect b = bitmap.boundsIn(nullptr);
    const auto& data = bitmap.data();
    // With no pixels to scan, the full bounds stand in for the painted part.
    if (!data || !data->pixels())
        return b;
    const int w = data->width(), h = data->height();
    // The stride counts bytes and the pixels are four bytes each, so this is the step between rows
    // in pixels; it need not equal the width.
    const int stride = data->stride() / 4;
    // The box starts inside out, so the first painted pixel sets all four edges, and x1 stays -1
    // when there is none.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data->pixels()[y * stride + x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // A fully transparent picture shrinks to an empty rectangle at its corner, which the caller
    // still counts and checks.
    if (x1 < 0)
        return {b.x, b.y, 0, 0};
    // Picture pixels are scaled to the size shown. A picture 200 wide shown 100 wide has sx 0.5;
    // painted columns 20 to 179 then start 10 in and span 80. The + 1 is there because x1 and y1
    // are the last painted pixels, not the ones after. This holds only for a bitmap that is not
    // turned or mirrored.
    const double sx = b.w / w, sy = b.h / h;
    return {b.x + x0 * sx, b.y + y0 * sy, (x1 + 1 - x0) * sx, (y1 + 1 - y0) * sy};
}

/// Everything a player must see whole or reach on the stop being listed.
class Collector {
  public:
    Collector(const platform::Stage& stage, const std::string& state, LayoutCheck& out)
        : stage_(stage), state_(state), out_(out) {}

    void title(const std::string& what, const platform::Rect& r) {
        // Counted before the check, so the totals include what fits and show that something was
        // examined at all.
        ++out_.titles;
        check(what, r);
    }
    void control(const std::string& what, const platform::Rect& r) {
        ++out_.controls;
        check(what, r);
    }

  private:
    void check(const std::string& what, const platform::Rect& r) {
        // Touching an edge is still inside: on a stage 800 wide, x 700 with width 100 passes and
        // width 101 is a fault.
        const bool inside = r.x >= -EPSILON && r.y >= -EPSILON &&
                            r.x + r.w <= stage_.stageWidth() + EPSILON &&
                            r.y + r.h <= stage_.stageHeight() + EPSILON;
        if (!inside)
            out_.faults.push_back({state_, what, r});
    }

    // Borrowed, not copied: the stage, the state's name and the result must outlive the collector,
    // which collect keeps only for one stop.
    const platform::Stage& stage_;
    const std::string& state_;
    LayoutCheck& out_;
};

/// The lever can be grabbed only where it stands above the panel's background.
platform::Rect leverAbovePanel(const platform::Rect& lever) {
    // A lever at y 1000, 200 high, over a panel starting at 1120 keeps 120. The min keeps its full
    // height when it ends above the panel, the max gives 0 when it starts below the panel's top.
    const double top = GameView::getInstance()->lowBar()->back->boundsIn(nullptr).y;
    return {lever.x, lever.y, lever.w, std::max(0.0, std::min(lever.h, top - lever.y))};
}

platform::Rect menuLogo(const platform::Stage& stage) {
    const platform::Rect back = MenuView::getInstance()->back()->boundsIn(nullptr);
    // LEFT and RIGHT are offsets from the background's middle and TOP and BOTTOM from its upper
    // edge, so the result follows the background even where that is wider than the stage.
    const double r = ratioOf(stage), middle = back.x + back.w / 2;
    return {middle + menulogo::LEFT * r, back.y + menulogo::TOP * r,
            (menulogo::RIGHT - menulogo::LEFT) * r, (menulogo::BOTTOM - menulogo::TOP) * r};
}

// Narrows the band around its own middle and keeps its height: on a stage 640 high the half width
// is 126, so the result is 252 wide.
platform::Rect creditsAddress(const platform::Stage& stage, const platform::Rect& link) {
    const double half = CREDITS_LINK_HALF_WIDTH * ratioOf(stage);
    return {link.x + link.w / 2 - half, link.y, 2 * half, link.h};
}

/// The exit dialog's first child is its backdrop, stretched over the whole stage.
bool isBackdrop(const platform::DisplayObject& dialog, const platform::Bitmap& bitmap) {
    // The reference cast throws if the dialog is not a container, so call this only once the
    // parent is known to be an ExitDialog.
    const auto& container = dynamic_cast<const platform::DisplayObjectContainer&>(dialog);
    return container.numChildren() > 0 && container.childAt(0).get() == &bitmap;
}

// Null when the credits page's content is not a CreditsContent; collect then matches no object to
// it.
const platform::DisplayObject* creditsLink() {
    const auto* content =
        dynamic_cast<const CreditsContent*>(CreditsView::getInstance()->content().get());
    return content ? content->link().get() : nullptr;
}

void collect(const platform::Stage& stage, const std::string& state, LayoutCheck& out) {
    Collector c(stage, state, out);
    const auto listed = soak::listStage(stage);
    const auto* link = creditsLink();
    // Looked up afresh at each stop, and null before there is a dialog manager, which equals no
    // listed bitmap.
    const auto* dialogPicture = GameView::getInstance()->dialogManager()
                                    ? GameView::getInstance()->dialogManager()->picture().get()
                                    : nullptr;
    // Alpha down the tree: a button faded out to nothing is put away (the selection's
    // arrows leave the screen so), not a control to see.
    std::vector<double> alpha(listed.size());
    // Relies on ids being indexes into the list and on parents coming before their children; a
    // parent listed later would still read as 0 and hide its buttons.
    for (const soak::ListedObject& o : listed) {
        const double above = o.parent >= 0 ? alpha[static_cast<std::size_t>(o.parent)] : 1;
        alpha[static_cast<std::size_t>(o.id)] = above * o.object->alpha();
    }
    for (const soak::ListedObject& o : listed) {
        if (!o.visible)
            continue;
        const std::string name = soak::shortClassName(*o.object);
        const platform::DisplayObject* parent =
            o.parent >= 0 ? listed[static_cast<std::size_t>(o.parent)].object : nullptr;
        // The first matching kind wins. A faded button stops here too, as its alpha test is
        // nested, and is not tried as another kind.
        if (dynamic_cast<const AbstractBtn*>(o.object)) {
            if (alpha[static_cast<std::size_t>(o.id)] > 0)
                c.control(name, o.bounds);
        } else if (dynamic_cast<const LowerBarLeverage*>(o.object))
            c.control(name, leverAbovePanel(o.bounds));
        else if (o.object == link)
            c.control("CreditsLink", creditsAddress(stage, o.bounds));
        else if (const auto* bitmap = dynamic_cast<const platform::Bitmap*>(o.object)) {
            // A bitmap without a parent fails the parent casts, since casting null gives null, and
            // can match only by identity below. Bitmaps that match nothing are ignored.
            if (dynamic_cast<const TopBarTitleField*>(parent))
                c.title("TopBarTitleField", paintedBounds(*bitmap));
            else if (dynamic_cast<const ExitDialog*>(parent) && !isBackdrop(*parent, *bitmap))
                c.title("ExitDialog picture", paintedBounds(*bitmap));
            else if (dynamic_cast<const CharacterContentQuestionBox*>(parent))
                c.title("CharacterContentQuestionBox question", paintedBounds(*bitmap));
            else if (bitmap == dialogPicture)
                c.title("DialogManager picture", paintedBounds(*bitmap));
            else if (bitmap == SplashView::getInstance()->content().get())
                c.title("SplashView logo", paintedBounds(*bitmap));
            else if (bitmap == MenuView::getInstance()->back().get())
                c.title("MenuView logo", menuLogo(stage));
        }
    }
}

}  // namespace

LayoutCheck checkStageLayout(int width, int height) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    // A fixed seed, so that chance in the game does not vary between stage sizes.
    options.seed = 1;
    options.quiet = true;
    options.assetDir = TANTRUM_ASSET_DIR;
    GameRun game;
    platform::HeadlessRunner& run = game.start(options);
    LayoutCheck out;
    soak::playTour(run, [&](const std::string& state) {
        // Noted even when nothing is at fault, so the caller can see which stops were reached.
        out.states.insert(state);
        collect(run.stage(), state, out);
    });
    return out;
}

// One line per fault, as in "state: what at 700,20 120x40", and an empty string when there are
// none.
std::string describe(const std::vector<LayoutFault>& faults) {
    std::ostringstream text;
    for (const LayoutFault& f : faults)
        text << f.state << ": " << f.what << " at " << f.where.x << "," << f.where.y << " "
             << f.where.w << "x" << f.where.h << "\n";
    return text.str();
}

}  // namespace tantrum::testing
