#pragma once
// A channel's one end handler, set through a Handle.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/Handle.hpp"

namespace platform {

/// Holds the handler a channel runs at its end. Each `set` replaces the one before and
/// returns the handle on it: cancelling that handle removes the handler, unless a newer
/// one replaced it; the handle outliving the channel does nothing.
class EndNotice {
  public:
    /// Sets `fn` (nullptr removes the handler and gives an empty handle).
    Handle set(std::function<void()> fn) {
        slot_->fn = std::move(fn);
        const std::uint64_t id = ++slot_->id;
        if (!slot_->fn)
            return {};
        const std::weak_ptr<Slot> weak = slot_;
        return Handle(
            [weak, id] {
                if (auto s = weak.lock(); s && s->id == id)
                    s->fn = nullptr;
            },
            [weak, id] {
                auto s = weak.lock();
                return s && s->id == id && s->fn != nullptr;
            });
    }
    /// Takes the handler out to run it (empty when there is none).
    std::function<void()> take() { return std::exchange(slot_->fn, nullptr); }
    /// Removes the handler.
    void clear() { slot_->fn = nullptr; }

  private:
    struct Slot {
        std::function<void()> fn;
        std::uint64_t id = 0;
    };
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace platform
