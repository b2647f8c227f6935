/*
 * Maps a tool's text or index to one of four machines and swaps the shown one. The machines are
 * built on first reaching the stage; show then picks the current one, and the emitter calls go to
 * that one alone. Before building, or with no tool chosen, these calls find no machine and do
 * nothing.
 */
#include "action/view/components/gameview/effects/EffectsManager.hpp"

#include <string>

#include "action/view/components/gameview/effects/EffectFire.hpp"
#include "action/view/components/gameview/effects/EffectSocks.hpp"
#include "action/view/components/gameview/effects/EffectThunder.hpp"
#include "action/view/components/gameview/effects/EffectToxic.hpp"

namespace tantrum {

namespace {

/// The tool index of each machine, in building order.
constexpr std::array<int, 4> MACHINE_INDICES = {
    EffectsManager::FX_FIRE_INDEX, EffectsManager::FX_THUNDER_INDEX, EffectsManager::FX_TOXIC_INDEX,
    EffectsManager::FX_SOCKS_INDEX};

}  // namespace

EffectsManager::EffectsManager() {
    addListener(platform::ev::ADDED_TO_STAGE, [this](platform::Event&) {
        // The event can come again when the layer is put back on a stage; the filled first slot
        // then keeps the existing machines and their state.
        if (!machines_[0])
            build();
    }).release();
}

EffectsManager::~EffectsManager() = default;

int EffectsManager::indexOf(const std::string& fx) {
    if (fx == FX_FIRE)
        return FX_FIRE_INDEX;
    if (fx == FX_THUNDER)
        return FX_THUNDER_INDEX;
    if (fx == FX_TOXIC)
        return FX_TOXIC_INDEX;
    if (fx == FX_SOCKS)
        return FX_SOCKS_INDEX;
    return FX_NONE_INDEX;
}

void EffectsManager::build() {
    machines_ = {std::make_shared<EffectFire>(), std::make_shared<EffectThunder>(),
                 std::make_shared<EffectToxic>(), std::make_shared<EffectSocks>()};
    for (const auto& m : machines_)
        addChild(m);
}

// A tool index is not a slot number: index 5 (socks) is found at slot 3. MACHINE_INDICES must
// therefore keep the same order as the list in build.
AbstractEffect* EffectsManager::machine(int index) const {
    for (std::size_t i = 0; i < MACHINE_INDICES.size(); ++i)
        if (MACHINE_INDICES[i] == index)
            return machines_[i].get();
    return nullptr;
}

void EffectsManager::show(int index) {
    current_ = machine(index);
    if (current_) {
        setChildIndex(current_, numChildren() - 1);
        current_->show();
    }
    // The slots are still null before building, hence the check on m.
    for (const auto& m : machines_)
        if (m && m.get() != current_)
            m->hide();
}

void EffectsManager::reset() {
    current_ = nullptr;
    for (const auto& m : machines_)
        if (m)
            m->reset();
}

void EffectsManager::runEmmiters() {
    if (current_)
        current_->runEmmiters();
}

void EffectsManager::stopEmmiters() {
    if (current_)
        current_->stopEmmiters();
}

}  // namespace tantrum
