#pragma once
// A guard for callbacks handed to timers and channels that may outlive their owner.

#include <functional>
#include <memory>
#include <utility>

namespace tantrum {

/// Owned by an object; callbacks wrapped by `guard` do nothing once the owner is gone.
class AliveToken {
  public:
    /// `fn` wrapped so that it runs only while this token exists.
    std::function<void()> guard(std::function<void()> fn) const {
        return [alive = std::weak_ptr<const int>(alive_), fn = std::move(fn)] {
            if (alive.lock())
                fn();
        };
    }

  private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace tantrum
