/*
 * Keeps one current machine and switches between the four by moving the chosen one in while the
 * others move out. Loop commands reach only the current machine, so show has to come before
 * runEmmiters.
 */
#include "action/view/components/gameview/effects/EffectsManager.hpp"

#include "action/view/components/gameview/effects/EffectFire.hpp"
#include "action/view/components/gameview/effects/EffectSocks.hpp"
#include "action/view/components/gameview/effects/EffectThunder.hpp"
#include "action/view/components/gameview/effects/EffectToxic.hpp"

namespace tantrum {

EffectsManager::EffectsManager() {}

EffectsManager::~EffectsManager() = default;

void EffectsManager::build() {
    // In the tool table's order: machine i belongs to tools::ALL[i].
    machines_ = {std::make_shared<EffectFire>(), std::make_shared<EffectThunder>(),
                 std::make_shared<EffectToxic>(), std::make_shared<EffectSocks>()};
    for (const auto& m : machines_)
        addChild(m);
}

AbstractEffect* EffectsManager::machine(int index) const {
    // A tool index is not an array slot: socks have index 5 but sit in slot 3, so the table is
    // searched.
    for (std::size_t i = 0; i < tools::ALL.size(); ++i)
        if (tools::ALL[i].index == index)
            return machines_[i].get();
    return nullptr;
}

void EffectsManager::show(int index) {
    current_ = machine(index);
    if (current_) {
        // The last child is drawn on top, so the incoming machine covers those still sliding out.
        setChildIndex(current_, numChildren() - 1);
        current_->show();
    }
    // With an unknown index current_ is null, so every machine is hidden.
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
