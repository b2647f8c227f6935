// Layout review sheets: the pictures composed on an 800 x 1280 stage where the game places
// them (layout-*.png), to judge sizes, overlaps and what the bars hide.

#include <algorithm>
#include <cmath>
#include <string>

#include "action/model/vo/CreditsLink.hpp"
#include "action/model/vo/DialogAtlas.hpp"
#include "action/model/vo/EmitterGrids.hpp"
#include "action/model/vo/MechanismFrames.hpp"
#include "review/StageComposer.hpp"

namespace assetgen {
namespace {

// Each sheet function builds one or more StageComposers over the same BitmapSet, draws back to
// front and returns the finished Surface. Paint order matters throughout: whatever is drawn
// between dungeonBack and dungeonFront ends up under the bars, as it would in play. Positions are
// worked out from the stage size and the bitmaps' own sizes, so an absent bitmap counts as size 0
// and is skipped. The functions ending in Both, with machinesSheet and pagesSheet, join several
// stages into one wide picture, and the registrations at the end tie each output name to its
// function.
constexpr double W = StageComposer::STAGE_W, H = StageComposer::STAGE_H;
constexpr double R = 1;  // screen ratio of the review stage

/// Design length on this stage (truncated, as the game converts it).
double px(double v) {
    // Truncation goes towards zero, so a negative offset loses its fraction upwards: -10.5 becomes
    // -10, not -11. At a ratio of 1 whole numbers pass through unchanged.
    return std::trunc(v * R);
}

// Taken from the bitmap itself, so the pages that start below the bar follow its artwork. It is 0
// when the run did not draw the bar.
double topBarHeight(const StageComposer& c) {
    return c.height("NaviUpperStdBarBack");
}

void topBar(StageComposer& c, const std::string& title) {
    c.background("NaviUpperStdBarBack");
    const double h = topBarHeight(c);
    // The same inset is used for x and y, which keeps the button equally far from the left and the
    // top edge.
    const double home = std::round(h * 0.065);
    c.place("NaviUpperStdBarHomeBtn", home, home);
    const std::string t = "NaviTitle" + title + "EN";
    // The title is centred across the stage, then raised by 13% of the bar height: on a bar 200
    // high its centre lies at 74 instead of 100.
    c.place(t, std::round(W / 2 - c.width(t) / 2.0),
            std::round(h / 2 - c.height(t) / 2.0 - h * 0.13));
}

// The panel stands on the stage's bottom edge, so its top depends on the bitmap height; without
// the bitmap this is H.
double panelTop(const StageComposer& c) {
    return H - c.height("NaviLowerStdBarBack");
}

/// The control panel: lever (beneath the background), background, selectors and, when
/// `menus`, both tool menus open.
void panel(StageComposer& c, bool leftOn, double leverDegrees, bool menus) {
    const double top = panelTop(c);
    // The lever turns about a point 80 below the panel's top edge, in the middle of the stage. The
    // background drawn afterwards can then cover the lever's lower part, so these calls must keep
    // their order.
    const double pivotX = W / 2, pivotY = top + std::trunc(280 * R / 3.5);
    c.turnedFrame("NaviLowerMenus", "Leverage", pivotX, pivotY, leverDegrees);
    // The offsets add up to -27.5, which puts the stand's centre 52.5 below the panel top. It
    // stays upright whatever the lever angle.
    c.turnedFrame("NaviLowerMenus", "LeverageStand", pivotX, pivotY - 1.6 * 25 + 12.5, 0);
    c.background("NaviLowerStdBarBack", top);
    // The selectors stick out above the panel by 6% of its height: with a panel 300 high they
    // start 18 above it.
    const double selY = top + std::trunc(-0.06 * c.height("NaviLowerStdBarBack"));
    // The left selector starts at x 70. The right one starts at 544, which is 186 short of 730, so
    // both sides keep the same distance of 70 from the stage edge for a picture 186 wide.
    const double leftX = W / 2 - px(330), rightX = W / 2 + px(330) - 186;
    // The names run opposite to the places: the RightSelector frames go in the left slot and the
    // LeftSelector frames in the right one. With `leftOn` the left slot gets the Over frame and
    // the right slot the Out frame; otherwise they swap.
    c.namedFrame("NaviLowerMenus",
                 leftOn ? "RightSelectorMenu1BtnOver" : "RightSelectorMenu1BtnOut", leftX, selY);
    c.namedFrame("NaviLowerMenus", leftOn ? "LeftSelectorMenu1BtnOut" : "LeftSelectorMenu1BtnOver",
                 rightX, selY);
    if (!menus)
        return;
    const double menuY = selY - 16 * R;
    // Stacks two items upwards from `menuY`. `h1` is the height used for the upper item, which is
    // raised by twelve thirteenths of it, so for 219 it moves up 202 and the remaining 17 overlap
    // the lower item. The upper one is drawn first so that the lower one covers the overlap.
    auto menu = [&](double x, const std::string& item0, const std::string& item1, double h1) {
        c.namedFrame("NaviLowerMenus", item1, x, menuY + std::round(-(h1 - h1 / 13)));
        c.namedFrame("NaviLowerMenus", item0, x, menuY);
    };
    menu(leftX - 16 * R, "RightMenu1BtnOut", "RightMenu2BtnOver", 219);
    menu(rightX - 16 * R + std::round(0.01 * W), "LeftMenu1BtnOut", "LeftMenu2BtnOut", 220);
}

/// The torture area's top and bottom, for the dungeon sheets.
void tortureGuides(StageComposer& c) {
    // The guides are painted straight onto the stage, so they must come after the bars to stay
    // visible.
    c.guide(topBarHeight(c), 0.2, 1, 0.3);
    // The area ends 80 above the panel, the same distance by which the lever's pivot lies below
    // the panel's top.
    c.guide(panelTop(c) - std::trunc(280 * R / 3.5), 0.2, 1, 0.3);
}

void dungeonBack(StageComposer& c) {
    c.background("GameViewBack");
}

void dungeonFront(StageComposer& c, bool leftOn, double lever, bool menus = false) {
    topBar(c, "Dungeon");
    panel(c, leftOn, lever, menus);
}

/// Both side machines of `id` standing in place, showing frame `number`.
void sideMachines(StageComposer& c, std::string_view id, int number) {
    const auto& m = tantrum::mechanismSheet(id);
    // A machine sheet is usable only with its atlas. If the bitmap, the atlas or the wanted frame
    // is missing, nothing is drawn and the rest of the sheet still comes out.
    const GeneratedBitmap* b = c.bitmap(std::string(id));
    if (!b || !b->atlas)
        return;
    const tantrum::AtlasFrame* f =
        tantrum::findFrame(*b->atlas, tantrum::mechanismFrameName(m, number));
    if (!f)
        return;
    // The frame is copied before narrowing, because the atlas is shared. Only the leftmost
    // SIDE_CONTAINER_W columns are shown; a narrower frame keeps its width.
    tantrum::AtlasFrame cut = *f;
    cut.w = std::min(cut.w, tantrum::SIDE_CONTAINER_W);
    // The halves give 640 - 245.5 - 44 = 350.5, truncated to 350.
    const double y = std::trunc(H / 2 - 491 / 2.0 - px(44));
    c.frame(std::string(id), cut, -0.01 * W, y);
    // A mirrored frame extends leftwards from x, so starting at 808 makes it the reflection of the
    // left machine, which starts at -8. Both reach 8 past their stage edge.
    c.frame(std::string(id), cut, W + 0.01 * W, y, 1, true);
}

/// An emitter frame (grid cell) shown four times enlarged from its stored half size.
void emitter(StageComposer& c, const std::string& id, const tantrum::EmitterGrid& g, int cell,
             double x, double y, bool mirror) {
    // The grid describes cells at full size while the bitmap is stored at half, so position and
    // size are both halved before cutting. The division is integral, so an odd value would lose
    // half a pixel. Enlarging by 4 then shows the cell at twice its grid size.
    const tantrum::AtlasFrame f = tantrum::gridFrame(g, cell, cell);
    tantrum::AtlasFrame half{f.name, f.x / 2, f.y / 2, f.w / 2, f.h / 2};
    c.frame(id, half, x, y, 4, mirror);
}

/// Where the game puts a puff or a bolt (`k1`, `k2` its offsets), mirrored or not.
void flipped(StageComposer& c, const std::string& id, const tantrum::EmitterGrid& g, int cell,
             bool mirror, bool upper, double k1, double k2) {
    // `w` and `h` are the stored half sizes, and the picture is drawn 4w by 4h. Subtracting 2h
    // therefore centres it vertically on the chosen height: with `k1` 90 the upper bolt's centre
    // is at 640 - 90 - 44 = 506, and with `k2` 85 the lower one's is at 681.
    const double w = g.frameW / 2.0 * R, h = g.frameH / 2.0 * R;
    const double y = upper ? H / 2 - 2 * h - px(k1) - px(44) : H / 2 - 2 * h + px(k2) - px(44);
    double x = (W / 2 - w) / 2;
    // Mirrored drawing runs leftwards, so x becomes the right edge. The two starts are 200 - w/2
    // and 600 + w/2, which add up to 800, so the pictures reflect each other about the stage
    // centre.
    if (mirror)
        x += W / 2 + w;
    emitter(c, id, g, cell, x, y, mirror);
}

Surface menuSheet(const BitmapSet& set, bool withDialog) {
    StageComposer c(set);
    // The background is centred vertically; one taller than the stage gets a negative y and loses
    // equal strips at top and bottom.
    c.background("MenuViewBack", (H - c.height("MenuViewBack")) / 2);
    struct Sign {
        const char* id;
        double dx, dy;
    };
    // The offsets run from the stage centre to each sign's centre, so the first sign is centred on
    // (410, 740) and the last on (395, 1140).
    const Sign signs[5] = {{"MenuViewPrisonerBtn", 10, 100},
                           {"MenuViewDungeonOverBtn", 20, 201},
                           {"MenuViewSettingsBtn", -40, 302},
                           {"MenuViewHelpBtn", 30, 400},
                           {"MenuViewCreditsBtn", -5, 500}};
    for (const Sign& s : signs) {
        const double cx = std::trunc(W / 2 + px(s.dx)), cy = std::trunc(H / 2 + px(s.dy));
        c.place(s.id, cx - c.width(s.id) / 2.0, cy - c.height(s.id) / 2.0);
    }
    if (withDialog) {
        // The dialog's back is stretched over the whole stage, and must come after the signs and
        // before the dialog to lie between them.
        c.stretch("MenuViewExitDialogBack", 0, 0, W, H);
        c.place("MenuViewExitDialog", W / 2 - c.width("MenuViewExitDialog") / 2.0,
                H / 2 - c.height("MenuViewExitDialog") / 2.0);
        c.place("SettingsViewOnBtnOut", W / 2 - 6 - c.width("SettingsViewOnBtnOut"), H / 2);
        c.place("SettingsViewOffBtnOver", W / 2 + 6, H / 2);
    }
    // surface() returns a reference, so the move is needed to take the picture out of the composer
    // instead of copying it. The composer is not used again.
    return std::move(c.surface());
}

Surface selectionSheet(const BitmapSet& set, bool selected) {
    StageComposer c(set);
    c.background("SplashViewBack");
    topBar(c, "Prisoner");
    // The box is three quarters of the stage high and starts at 160; adding half its height gives
    // cy = 640, the stage middle.
    const double boxTop = std::trunc(H / 2 - 0.75 * H / 2);
    const double cx = W / 2, cy = boxTop + 0.375 * H;
    const double scale = selected ? 1.1 : 0.9;
    if (const GeneratedBitmap* t = c.bitmap("CharacterViewTable")) {
        const double tw = t->surface.width(), th = t->surface.height();
        tantrum::AtlasFrame all{"", 0, 0, static_cast<int>(tw), static_cast<int>(th)};
        // Half the scaled size is subtracted, so the table grows and shrinks about its centre. The
        // plate and the head guide below use offsets from that same centre multiplied by `scale`,
        // which keeps them in place on the table at 0.9 and at 1.1.
        c.frame("CharacterViewTable", all, cx - tw / 2 * scale, cy - th / 2 * scale, scale);
        const double pw = c.width("TableTitleBossEN"), ph = c.height("TableTitleBossEN");
        tantrum::AtlasFrame plate{"", 0, 0, static_cast<int>(pw), static_cast<int>(ph)};
        c.frame("TableTitleBossEN", plate, cx + std::trunc(-pw / 2) * scale,
                cy + std::trunc(-th / 2 + 0.099 * H) * scale, scale);
        // The doll's head (radius 0.8 at scale 2) and pegs, as guides.
        c.box(cx - 48 * scale, cy - (111 + 48) * scale, 96 * scale, 96 * scale, 1, 0.3, 0.3);
    }
    c.place("CharacterViewQuestion" + std::string(selected ? "2" : "1"),
            W / 2 - c.width("CharacterViewQuestion1") / 2.0, px(170));
    c.place("CharacterViewQuestionLine", W / 2 - c.width("CharacterViewQuestionLine") / 2.0,
            px(260));
    const double btnY = std::trunc(H - px(240));
    if (!selected) {
        const double ay = boxTop + 0.375 * H - c.height("CharacterViewTableLeftBtn") / 2.0;
        c.place("CharacterViewTableLeftBtn", 0.04 * W, ay);
        c.place("CharacterViewTableRightBtnOver", 0.96 * W - c.width("CharacterViewTableRightBtn"),
                ay);
        c.place("CharacterViewSelectBtnOut", W / 2 - c.width("CharacterViewSelectBtnOut") / 2.0,
                btnY);
    } else {
        c.place("CharacterViewUnselectBtnOut", W / 2 - 5 - c.width("CharacterViewUnselectBtnOut"),
                btnY);
        c.place("CharacterViewStartGameBtnOut", W / 2 + 5, btnY);
    }
    return std::move(c.surface());
}

Surface settingsSheet(const BitmapSet& set) {
    StageComposer c(set);
    c.background("SplashViewBack");
    topBar(c, "Settings");
    double top = topBarHeight(c) + 0.02 * H;
    const char* rows[3] = {"SettingsViewContentSounds", "SettingsViewContentScreams",
                           "SettingsViewContentMusic"};
    const bool on[3] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        c.place(rows[i], W / 2 - c.width(rows[i]) / 2.0, top);
        // The buttons start 80 right of the stage middle and 32 below the row's top.
        const double bx = W / 2 + 0.1 * W, by = top + 0.025 * H;
        // The choice in force is shown with its Out picture and the other with Over, so a row that
        // is on gets OnBtnOut with OffBtnOver.
        c.place(on[i] ? "SettingsViewOnBtnOut" : "SettingsViewOnBtnOver", bx, by);
        c.place(on[i] ? "SettingsViewOffBtnOver" : "SettingsViewOffBtnOut",
                bx + c.width("SettingsViewOnBtnOut") + 8, by);
        // The step is the taller of the row picture and the button with its 32 offset, plus a gap
        // of 25.6, so neither can run into the next row.
        top += std::max<double>(c.height(rows[i]), 0.025 * H + c.height("SettingsViewOnBtnOut")) +
               0.02 * H;
    }
    return std::move(c.surface());
}

Surface splashSheet(const BitmapSet& set) {
    StageComposer c(set);
    c.background("SplashViewBack");
    c.place("SplashViewContent", std::trunc(W / 2 - c.width("SplashViewContent") / 2.0),
            std::trunc(H / 2 - c.height("SplashViewContent") / 2.0 - 0.1 * H));
    c.place("SplashViewFooter", std::trunc(W / 2 - c.width("SplashViewFooter") / 2.0),
            std::trunc(H - c.height("SplashViewFooter") - 0.06 * H));
    return std::move(c.surface());
}

Surface scrollerSheet(const BitmapSet& set, const std::string& title, const std::string& content,
                      bool linkBand) {
    StageComposer c(set);
    c.background("SplashViewBack");
    const double top = topBarHeight(c);
    c.place(content, std::round((W - c.width(content)) / 2.0), top);
    // The band is measured from the page's top, not the stage's, so the bar height has to be
    // added. The outline shows whether the link painted on the page falls inside it.
    if (linkBand)
        c.box(0, top + tantrum::creditslink::TOP * H, W, tantrum::creditslink::HEIGHT * H, 0.1, 0.5,
              1);
    topBar(c, title);
    return std::move(c.surface());
}

Surface dungeonSheet(const BitmapSet& set) {
    StageComposer c(set);
    dungeonBack(c);
    dungeonFront(c, true, -30);
    tortureGuides(c);
    return std::move(c.surface());
}

Surface dungeonMenusSheet(const BitmapSet& set) {
    StageComposer c(set);
    dungeonBack(c);
    dungeonFront(c, false, 30, true);
    return std::move(c.surface());
}

Surface fireSheet(const BitmapSet& set) {
    StageComposer c(set);
    dungeonBack(c);
    // The flame covers 500 x 380, which gives a top-left corner of (150, 362). fireSequenceSheet
    // uses those two numbers directly, so a change here must be repeated there.
    const double w = 125 * R * 4, h = 95 * R * 4;
    emitter(c, "GameViewEmmiterFire", tantrum::FIRE_GRID, 30, std::trunc(W / 2 - w / 2),
            std::trunc(H / 2 - h / 2 - 2 * px(44)), false);
    sideMachines(c, "GameViewMechanismsFireSpriteSheet", 12);
    dungeonFront(c, true, -30);
    return std::move(c.surface());
}

Surface fireSequenceSheet(const BitmapSet& set) {
    // The flame alone at its opening, loop and closing positions.
    StageComposer open(set), loop(set), close(set);
    // The pairs hold pointers so that the loop draws on the three named stages, which sideBySide
    // needs afterwards.
    for (auto [c, cell] : {std::pair{&open, 8}, std::pair{&loop, 37}, std::pair{&close, 66}}) {
        dungeonBack(*c);
        emitter(*c, "GameViewEmmiterFire", tantrum::FIRE_GRID, cell, 150, 362, false);
        // Only the opening cell, 8, is below 23 and gets machine frame 6; cells 37 and 66 get
        // frame 10.
        sideMachines(*c, "GameViewMechanismsFireSpriteSheet", cell < 23 ? 6 : 10);
    }
    return sideBySide({&open.surface(), &loop.surface(), &close.surface()});
}

Surface electricitySheet(const BitmapSet& set) {
    StageComposer c(set);
    dungeonBack(c);
    flipped(c, "GameViewEmmiterThunder", tantrum::THUNDER_GRID, 2, false, true, 90, 85);
    flipped(c, "GameViewEmmiterThunder", tantrum::THUNDER_GRID, 4, true, false, 90, 85);
    sideMachines(c, "GameViewMechanismsElectricitySpriteSheet", 15);
    dungeonFront(c, true, -30);
    return std::move(c.surface());
}

Surface gasSheet(const BitmapSet& set) {
    StageComposer c(set);
    dungeonBack(c);
    sideMachines(c, "GameViewMechanismsGasSpriteSheet", 12);
    // Smoke is drawn after the machines and so passes in front of them, whereas the flame and the
    // bolts are drawn before theirs.
    flipped(c, "GameViewEmmiterSmoke", tantrum::SMOKE_GRID, 14, false, true, 190, 110);
    flipped(c, "GameViewEmmiterSmoke", tantrum::SMOKE_GRID, 30, true, false, 190, 110);
    dungeonFront(c, false, 30);
    return std::move(c.surface());
}

Surface socksSheet(const BitmapSet& set) {
    StageComposer c(set);
    dungeonBack(c);
    const auto& m = tantrum::mechanismSheet("GameViewMechanismsSocksSpriteSheet");
    // For a frame 488 x 254 this centres it at x 156 and leaves 9.1% of the stage height, about
    // 116, below it.
    c.namedFrame(std::string(m.sheet), tantrum::mechanismFrameName(m, 10), W / 2 - 488 / 2.0,
                 H - 254 - 0.091 * H);
    const double sw = c.width("GameViewEmmiterSockItem"), sh = c.height("GameViewEmmiterSockItem");
    // The sock turns about a point halfway across and a quarter of the way down, and that point
    // lands on (520, 560).
    c.turned("GameViewEmmiterSockItem", sw / 2, sh / 4, 520, 560, 24);
    dungeonFront(c, false, 30);
    return std::move(c.surface());
}

Surface bloodSheet(const BitmapSet& set) {
    StageComposer c(set);
    dungeonBack(c);
    // The bars are drawn before the splashes here, so blood can lie over them.
    dungeonFront(c, false, -30);
    struct Spot {
        const char* id;
        double dx, dy;
    };
    // Offsets run from the stage centre to the splash's centre: BloodHE is centred on (370, 276).
    const Spot spots[6] = {{"BloodHE", -30, -44 - 320},  {"BloodST", 40, 0},
                           {"BloodHL", -270, -44 - 168}, {"BloodLL", -180, -44 + 168},
                           {"BloodHR", 150, -44 - 188},  {"BloodLR", 200, -44 + 118}};
    for (const Spot& s : spots)
        c.place(s.id, W / 2 - c.width(s.id) / 2.0 + px(s.dx),
                H / 2 - c.height(s.id) / 2.0 + px(s.dy));
    return std::move(c.surface());
}

Surface dialogsSheet(const BitmapSet& set) {
    StageComposer a(set), b(set), d(set);
    const char* names[3] = {"GameViewDialogFirstSelect", "GameViewDialogLostConsciousness",
                            "GameViewDialogDied"};
    StageComposer* stages[3] = {&a, &b, &d};
    for (int i = 0; i < 3; ++i) {
        StageComposer& c = *stages[i];
        dungeonBack(c);
        dungeonFront(c, false, -30);
        // A scale of 160 turns a small frame into a full cover: 5 x 8 source pixels already fill
        // 800 x 1280. It comes after the bars so that it covers them too.
        c.frame("GameViewDialogs",
                *tantrum::findFrame(tantrum::dialogAtlas(), "GameViewDialogBack"), 0, 0, 160);
        // The lookup result is dereferenced at once, so the dialog atlas must contain every name
        // listed above.
        const tantrum::AtlasFrame& f = *tantrum::findFrame(tantrum::dialogAtlas(), names[i]);
        const double x = W / 2 - f.w / 2.0, y = std::round(H / 2 - f.h / 2.0);
        c.frame("GameViewDialogs", f, x, y);
        const double bw = c.width("SettingsViewOnBtnOut"), bh = c.height("SettingsViewOnBtnOut");
        // The button's lower edge lies 3.5% of the stage height, 44.8, above the dialog's lower
        // edge.
        c.place("SettingsViewOnBtnOut", W / 2 - bw / 2, std::round(y + f.h - bh - 0.035 * H));
    }
    return sideBySide({&a.surface(), &b.surface(), &d.surface()});
}

Surface selectionBoth(const BitmapSet& set) {
    // sideBySide takes pointers, so the stages are kept in named variables that outlive the call.
    Surface a = selectionSheet(set, false), b = selectionSheet(set, true);
    return sideBySide({&a, &b});
}

Surface menuBoth(const BitmapSet& set) {
    Surface a = menuSheet(set, false), b = menuSheet(set, true);
    return sideBySide({&a, &b});
}

Surface machinesSheet(const BitmapSet& set) {
    Surface a = fireSheet(set), b = electricitySheet(set), c = gasSheet(set), d = socksSheet(set);
    return sideBySide({&a, &b, &c, &d});
}

Surface dungeonBoth(const BitmapSet& set) {
    Surface a = dungeonSheet(set), b = dungeonMenusSheet(set), c = bloodSheet(set);
    return sideBySide({&a, &b, &c});
}

Surface pagesSheet(const BitmapSet& set) {
    Surface a = splashSheet(set), b = settingsSheet(set),
            c = scrollerSheet(set, "Help", "HelpViewContent", false),
            d = scrollerSheet(set, "Credits", "CreditsViewContent", true);
    return sideBySide({&a, &b, &c, &d});
}

// These objects are constructed during static initialisation, and each passes on only a name and a
// function. A new sheet needs such a line to be registered.
const SheetRegistration MENU("layout-menu.png", menuBoth);
const SheetRegistration SELECTION("layout-selection.png", selectionBoth);
const SheetRegistration PAGES("layout-splash-settings-help-credits.png", pagesSheet);
const SheetRegistration DUNGEON("layout-dungeon.png", dungeonBoth);
const SheetRegistration MACHINES("layout-machines.png", machinesSheet);
const SheetRegistration FIRE_SEQUENCE("layout-flame-sequence.png", fireSequenceSheet);
const SheetRegistration DIALOGS("layout-dialogs.png", dialogsSheet);

}  // namespace
}  // namespace assetgen
