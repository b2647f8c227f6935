// Pictures of the selection screen for review, drawn with the built artwork: each of the
// five tables after its doll has settled, a slide change half way, and the selected state
// with the doll being dragged.

#include <gtest/gtest.h>

#include <filesystem>

#include "SelectionFixture.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentSelectBtn.hpp"
#include "action/view/components/characterview/tablebox/AbstractActor.hpp"
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviRightBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "action/view/components/gameview/Engine.hpp"

namespace tantrum::testing {
namespace {

namespace fs = std::filesystem;

// Brings the selection screen to a chosen moment and writes it as a PNG, named after the moment,
// in the test output directory. The tests assert the table, slides or drag joint before the
// picture is taken, so that a file shows what its name says. Only the existence of the file is
// checked; its look is left to the reader.
fs::path shotFile(const std::string& name) {
    return fs::path(TANTRUM_TEST_OUTPUT_DIR) / ("selection-" + name + ".png");
}

class CharacterScreenshotTest : public SelectionFixture {
  protected:
    void shot(const std::string& name) {
        const fs::path file = shotFile(name);
        run().shot(file);
        EXPECT_TRUE(fs::exists(file)) << file;
    }
};

TEST_F(CharacterScreenshotTest, EachTableWithItsDollSettled) {
    startToSelection();
    // In table order, one name for each index below TABLE_COUNT; a new table needs a name here
    // too.
    const char* names[] = {"boss", "teacher", "girlfriend", "boyfriend", "mother"};
    for (int i = 0; i < CharacterContentTableBox::TABLE_COUNT; ++i) {
        if (i > 0)
            tapOn(*tableBox().rightArrow());
        // Long enough for the slide change and then for the doll to come to rest.
        run().advance(1500);
        ASSERT_EQ(tableBox().dataId(), i);
        shot(std::string("table-") + names[i]);
    }
}

TEST_F(CharacterScreenshotTest, SlideChangeHalfWay) {
    startToSelection();
    run().advance(1000);
    tapOn(*tableBox().rightArrow());
    run().advance(CHANGE_MS / 2);
    ASSERT_EQ(tableBox().slides().size(), 2u);
    shot("change-half-way");
}

TEST_F(CharacterScreenshotTest, SelectedDollBeingDragged) {
    startToSelection();
    tapOn(*tableBox().rightArrow());
    // The select button is ignored during a slide change, so the change has to end first.
    run().advance(CHANGE_MS);
    tapOn(*content().btnsBox()->selectBtn());
    run().advance(1000);
    auto& teacher = table(1);
    ASSERT_NE(teacher.actor(), nullptr);
    ASSERT_NE(teacher.actor()->body(), nullptr);
    // Physics positions are in metres. They are scaled to the table's own pixels, then taken
    // through the slide's place and scale to a point on the stage.
    const b2Vec2 torso = teacher.actor()->body()->GetPosition();
    const platform::Point at = teacher.localToGlobal(
        {torso.x * Engine::PIXELS_PER_METRE, torso.y * Engine::PIXELS_PER_METRE});
    run().down(at.x, at.y);
    // Ten steps of 34 ms, 120 px across and 80 px down in all, give the physics time to pull the
    // doll along.
    for (int i = 1; i <= 10; ++i) {
        run().move(at.x + 12 * i, at.y + 8 * i);
        run().advance(34);
    }
    // The doll must still be held when the picture is taken, so the release comes last.
    ASSERT_NE(teacher.dragJoint(), nullptr);
    shot("selected-dragged");
    run().up(at.x + 120, at.y + 80);
}

}  // namespace
}  // namespace tantrum::testing
