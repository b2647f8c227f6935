// Every machine's sign (its label, its dial, the sock rack's lettering) shows whole where the
// machine rests in the dungeon: nothing of the control panel is drawn over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../../tools/assetgen/dungeon/MachineSigns.hpp"
#include "DungeonFixture.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/effects/AbstractContainer.hpp"
#include "action/view/components/gameview/effects/AbstractEffect.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "platform/render/SoftwareCanvas.hpp"

namespace tantrum::dungeon {
namespace {

namespace signs = assetgen::signs;

// One case: the effect name expected after the choice, the side and item by which the panel
// chooses the tool, and the sign's rectangle in the unscaled resting frame. onStage() turns that
// rectangle into stage pixels.
struct MachineSign {
    const char* fx;
    bool left;
    std::size_t item;
    signs::SignRect sign;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MachineSign. Without it a failing case would be printed as raw bytes.
void PrintTo(const MachineSign& m, std::ostream* os) {
    *os << m.fx;
}

const MachineSign MACHINES[] = {
    {"FxFire", true, 0, signs::FIRE},
    {"FxThunder", true, 1, signs::VOLT},
    {"FxToxic", false, 0, signs::GAS},
    {"FxSocks", false, 1, signs::SOCKS},
};

/// A stage rectangle in whole pixels.
struct PixelRect {
    // x0 and y0 are inside the rectangle, x1 and y1 just past it, as the pixel loops expect.
    int x0, y0, x1, y1;
};

/// Where `sign` of the resting frame lies on the stage inside `container` (mirrored or not).
PixelRect onStage(const AbstractContainer& container, const signs::SignRect& sign, double ratio) {
    // Two opposite corners are enough, but in a mirrored container the sign's left edge lands on
    // the right, so min and max put them in order again. Rounding goes outwards, so partly covered
    // edge pixels count as part of the sign.
    const platform::Point a = container.localToGlobal({sign.x * ratio, sign.y * ratio});
    const platform::Point b =
        container.localToGlobal({(sign.x + sign.w) * ratio, (sign.y + sign.h) * ratio});
    return {static_cast<int>(std::floor(std::min(a.x, b.x))),
            static_cast<int>(std::floor(std::min(a.y, b.y))),
            static_cast<int>(std::ceil(std::max(a.x, b.x))),
            static_cast<int>(std::ceil(std::max(a.y, b.y)))};
}

class MachineSignTest : public DungeonFixture, public ::testing::WithParamInterface<MachineSign> {};

TEST_P(MachineSignTest, TheSignShowsWholeWhereTheMachineRests) {
    const MachineSign& m = GetParam();
    const int width = 800, height = 1280;
    startToMenu(width, height);
    enterDungeon(1);
    chooseTool(m.left, m.item);
    // The machine must have finished moving in, because the sign rectangles describe its resting
    // frame.
    run().advance(MACHINE_IN_MS);
    ASSERT_EQ(dungeon().currentFx(), std::optional<std::string>(m.fx));
    const AbstractEffect* machine = dungeon().effectsManager()->current();
    ASSERT_NE(machine, nullptr);

    // The same stage is drawn twice with no time passing in between, so the panel's visibility is
    // the only difference. A pixel that differs is one the panel changes.
    platform::SoftwareCanvas withPanel(width, height), withoutPanel(width, height);
    withPanel.draw(run().stage());
    panel().setVisible(false);
    withoutPanel.draw(run().stage());
    panel().setVisible(true);

    int signs = 0;
    for (const auto& container : machine->containers()) {
        // Containers that have no frames or are hidden carry no sign. The count of the others
        // guards against a pass in which every container was skipped.
        if (container->frames().empty() || !container->back()->visible())
            continue;
        ++signs;
        // Signs are measured for a stage 1280 high, so the ratio here is 1.
        const PixelRect r = onStage(*container, m.sign, height / 1280.0);
        SCOPED_TRACE(::testing::Message()
                     << "sign at " << r.x0 << "," << r.y0 << " to " << r.x1 << "," << r.y1);
        // The whole sign must lie on the stage, which also keeps the pixel reads below within both
        // canvases.
        ASSERT_GE(r.x0, 0);
        ASSERT_GE(r.y0, 0);
        ASSERT_LE(r.x1, width);
        ASSERT_LE(r.y1, height);
        int covered = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                covered += withPanel.pixel(x, y) != withoutPanel.pixel(x, y);
        EXPECT_EQ(covered, 0) << "pixels of the sign under the control panel";
    }
    EXPECT_GT(signs, 0) << "the machine shows";
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineSignTest, ::testing::ValuesIn(MACHINES),
                         [](const auto& info) { return std::string(info.param.fx); });

}  // namespace
}  // namespace tantrum::dungeon
