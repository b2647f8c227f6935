/*
 * Assembles a machine from three containers and passes each command on to all of them. Once on the
 * stage, build creates and places the containers, lets the subclass choose sheets and timing
 * through redefine, then hands those definitions over. Containers left without frames still
 * receive the commands and move, but stay invisible.
 */
#include "action/view/components/gameview/effects/AbstractEffect.hpp"

#include "action/ScreenParams.hpp"
#include "action/model/vo/MechanismFrames.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/gameview/effects/ContainerCenter.hpp"
#include "action/view/components/gameview/effects/ContainerLeft.hpp"
#include "action/view/components/gameview/effects/ContainerRight.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// The design lift of the side machines above the stage's middle.
constexpr double LIFT = 44;

// Indexes both containers_ and definitions_, so the order must match the list made in build.
enum Place : std::size_t { LEFT, RIGHT, CENTRE };

}  // namespace

AbstractEffect::AbstractEffect() {}

AbstractEffect::~AbstractEffect() = default;

void AbstractEffect::build() {
    containers_ = {std::make_shared<ContainerLeft>(), std::make_shared<ContainerRight>(),
                   std::make_shared<ContainerCenter>()};
    // Adding comes before placing: a container gets its frame size only on the stage, and
    // workOutPositions would otherwise calculate with 0.
    for (const auto& c : containers_)
        addChild(c);
    const platform::Stage& stage = *this->stage();
    const int lift = ScreenParams::convertPixHeight(stage, LIFT);
    for (const auto& c : containers_)
        c->workOutPositions(ScreenParams::stageW(stage), ScreenParams::stageH(stage), lift);
    // Called from here and not from the constructor, where a virtual call could not reach the
    // subclass.
    redefine();
    for (std::size_t i = 0; i < containers_.size(); ++i) {
        containers_[i]->setTiming(definitions_[i].timing);
        // The frame list is moved out, so definitions_ no longer holds it after this.
        containers_[i]->setup(definitions_[i].sheet, std::move(definitions_[i].frames));
    }
}

AbstractEffect::Definition AbstractEffect::define(const MechanismSheet& sheet,
                                                  const ContainerTiming& timing) const {
    const GraphicsHolder* artwork = GraphicsHolder::nearest(this);
    const auto atlas = artwork ? artwork->atlasByName(std::string(sheet.sheet)) : nullptr;
    Atlas frames;
    // Names count from 1 and positions from 0, so frame 1 lands at position 0. A name missing from
    // the atlas is skipped and later frames move down one place; without an atlas the list stays
    // empty.
    for (int n = 1; atlas && n <= sheet.count; ++n)
        if (const AtlasFrame* f = findFrame(*atlas, mechanismFrameName(sheet, n)))
            frames.push_back(*f);
    return {std::string(sheet.sheet), std::move(frames), timing};
}

void AbstractEffect::defineSides(const MechanismSheet& sheet, const ContainerTiming& timing) {
    definitions_[LEFT] = define(sheet, timing);
    // A full copy, because build later moves each side's frame list away separately.
    definitions_[RIGHT] = definitions_[LEFT];
}

void AbstractEffect::defineCentre(const MechanismSheet& sheet, const ContainerTiming& timing) {
    definitions_[CENTRE] = define(sheet, timing);
}

void AbstractEffect::show() {
    for (const auto& c : containers_)
        if (c)
            c->moveIn(SHOW_MS, SHOW_DELAY_MS);
}

void AbstractEffect::hide() {
    for (const auto& c : containers_)
        if (c)
            c->moveOut(HIDE_MS);
}

void AbstractEffect::reset() {
    for (const auto& c : containers_) {
        if (!c)
            continue;
        c->stopMoving();
        c->reset();
        c->putHidden();
    }
}

void AbstractEffect::runEmmiters() {
    for (const auto& c : containers_)
        if (c)
            c->runEmmiter();
}

void AbstractEffect::stopEmmiters() {
    for (const auto& c : containers_)
        if (c)
            c->stopEmmiter();
}

// Needs build to have run: unlike the loops above, these three accessors dereference without a
// null check.
AbstractContainer& AbstractEffect::left() const {
    return *containers_[LEFT];
}

AbstractContainer& AbstractEffect::right() const {
    return *containers_[RIGHT];
}

AbstractContainer& AbstractEffect::centre() const {
    return *containers_[CENTRE];
}

}  // namespace tantrum
