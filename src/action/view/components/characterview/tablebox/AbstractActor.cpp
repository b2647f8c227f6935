/*
 * Sorts a preview table's pictures by body part, builds the shared rag doll from them, and
 * switches the head's two bitmaps by visibility.
 */
#include "action/view/components/characterview/tablebox/AbstractActor.hpp"

#include "action/view/components/gameview/Engine.hpp"

namespace tantrum::preview {

namespace {

/// The head sprite's bitmaps, back to front.
constexpr std::size_t NORMAL_HEAD = 0;
constexpr std::size_t PRESSED_HEAD = 1;

}  // namespace

// Input order is kept within a part: pictures 0 and 1 both go to HEAD_BODY, which is what
// NORMAL_HEAD and PRESSED_HEAD index.
RagDollPictures AbstractActor::byPart(const Pictures& pictures) {
    RagDollPictures parts;
    for (std::size_t i = 0; i < PICTURE_COUNT; ++i)
        parts[static_cast<std::size_t>(PICTURE_PARTS[i])].push_back(pictures[i]);
    return parts;
}

AbstractActor::AbstractActor(platform::DisplayObjectContainer& table, Engine& engine,
                             const Pictures& pictures, double scale)
    : doll_(engine, RagDollBlueprint::preview(scale), byPart(pictures), table,
            table.numChildren()) {
    // The pressed head lies above the normal one and would cover it if left visible.
    pressActor(false);
}

void AbstractActor::update() {
    doll_.update();
}

void AbstractActor::pressActor(bool pressed) {
    const auto& head = doll_.bitmaps(ActorPart::HEAD_BODY);
    if (head.size() <= PRESSED_HEAD)
        return;
    head[NORMAL_HEAD]->setVisible(!pressed);
    head[PRESSED_HEAD]->setVisible(pressed);
}

}  // namespace tantrum::preview
