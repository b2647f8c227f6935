// Pictures of the selection screen for review, drawn with the built artwork: each of the
// five tables after its doll has settled, a slide change half way, and the selected state
// with the doll being dragged. Each is checked for what it must show: the table, its doll
// and the select button where they belong (found by drawing the picture again without
// them).

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "SelectionFixture.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentSelectBtn.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentUnselectBtn.hpp"
#include "action/view/components/characterview/tablebox/AbstractActor.hpp"
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviRightBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/actors/ActorBlueprint.hpp"
#include "support/Picture.hpp"

namespace tantrum::testing {
namespace {

namespace fs = std::filesystem;

/// How far (px) an object's edges may stray from where the picture showed it when the
/// test was written.
constexpr double PLACE_TOLERANCE = 4;

// Brings the selection screen to a chosen moment and writes it as a PNG, named after the moment,
// in the test output directory. The tests assert the table, slides or drag joint before the
// picture is taken, so that a file shows what its name says. Only the existence of the file is
// checked; its look is left to the reader.
fs::path shotFile(const std::string& name) {
    return fs::path(TANTRUM_TEST_OUTPUT_DIR) / ("selection-" + name + ".png");
}

class CharacterScreenshotTest : public SelectionFixture {
  protected:
    /// Where the objects show in the picture NAME (written with them and without).
    platform::Rect shown(const std::string& name,
                         const std::vector<platform::DisplayObject*>& objects) {
        return footprint(run(), objects, shotFile(name));
    }
    /// The sprites of a table's doll.
    static std::vector<platform::DisplayObject*> dollOf(const AbstractTable& t) {
        std::vector<platform::DisplayObject*> sprites;
        if (!t.actor())
            return sprites;
        for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
            if (const auto& sprite = t.actor()->doll().sprite(static_cast<ActorPart>(i)))
                sprites.push_back(sprite.get());
        return sprites;
    }
};

struct TableShot {
    const char* name;
    platform::Rect table;
    platform::Rect doll;
};

TEST_F(CharacterScreenshotTest, EachTableWithItsDollSettled) {
    startToSelection();
    const std::vector<TableShot> shots = {
        {"boss", {205, 322, 390, 638}, {267, 503, 266, 338}},
        {"teacher", {205, 322, 390, 638}, {267, 502, 267, 338}},
        {"girlfriend", {205, 322, 390, 638}, {267, 502, 267, 342}},
        {"boyfriend", {205, 322, 390, 638}, {268, 502, 266, 339}},
        {"mother", {205, 322, 390, 638}, {267, 502, 267, 340}},
    };
    for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
        SCOPED_TRACE(shots[static_cast<std::size_t>(i)].name);
        if (i > 0)
            tapOn(*tableBox().rightArrow());
        run().advance(1500);
        ASSERT_EQ(tableBox().dataId(), i);
        const std::string name = std::string("table-") + shots[static_cast<std::size_t>(i)].name;
        AbstractTable& t = table(i);
        ASSERT_NE(t.actor(), nullptr);
        EXPECT_TRUE(boundsNear(shown(name + "-doll", dollOf(t)),
                               shots[static_cast<std::size_t>(i)].doll, PLACE_TOLERANCE));
        EXPECT_TRUE(boundsNear(shown(name, {&t}), shots[static_cast<std::size_t>(i)].table,
                               PLACE_TOLERANCE));
    }
}

TEST_F(CharacterScreenshotTest, SlideChangeHalfWay) {
    startToSelection();
    run().advance(1000);
    tapOn(*tableBox().rightArrow());
    run().advance(CHANGE_MS / 2);
    ASSERT_EQ(tableBox().slides().size(), 2u);
    // The outgoing boss at the left edge and the incoming teacher at the right one, each
    // half on the stage.
    EXPECT_TRUE(boundsNear(shown("change-half-way-out", {tableBox().slides()[0].get()}),
                           {0, 322, 195, 638}, PLACE_TOLERANCE));
    EXPECT_TRUE(boundsNear(shown("change-half-way-in", {tableBox().slides()[1].get()}),
                           {606, 322, 194, 639}, PLACE_TOLERANCE));
}

TEST_F(CharacterScreenshotTest, SelectedDollBeingDragged) {
    startToSelection();
    tapOn(*tableBox().rightArrow());
    run().advance(CHANGE_MS);
    tapOn(*content().btnsBox()->selectBtn());
    run().advance(1000);
    auto& teacher = table(1);
    ASSERT_NE(teacher.actor(), nullptr);
    ASSERT_NE(teacher.actor()->body(), nullptr);
    const platform::Rect resting = shown("selected-resting", dollOf(teacher));
    const b2Vec2 torso = teacher.actor()->body()->GetPosition();
    const platform::Point at = teacher.localToGlobal(
        {torso.x * Engine::PIXELS_PER_METRE, torso.y * Engine::PIXELS_PER_METRE});
    run().down(at.x, at.y);
    for (int i = 1; i <= 10; ++i) {
        run().move(at.x + 12 * i, at.y + 8 * i);
        run().advance(34);
    }
    ASSERT_NE(teacher.dragJoint(), nullptr);
    EXPECT_TRUE(boundsNear(resting, {254, 488, 293, 373}, PLACE_TOLERANCE));
    // Pulled by the finger against its pegs: the head higher, the arms narrower.
    EXPECT_TRUE(boundsNear(shown("selected-dragged", dollOf(teacher)), {256, 471, 286, 390},
                           PLACE_TOLERANCE));
    // Selected, the unselect button stands at the left under the table.
    EXPECT_TRUE(boundsNear(shown("selected-unselect", {content().btnsBox()->unselectBtn().get()}),
                           {101, 1041, 293, 102}, PLACE_TOLERANCE));
    run().up(at.x + 120, at.y + 80);
}

}  // namespace
}  // namespace tantrum::testing
