#pragma once
// The one scoped handle on deferred work (a timer, a frame or event subscription, a
// tween): dropping it cancels the work, so nothing fires into an object that is gone.

#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// Move-only owner of one piece of scheduled work. Destruction or `cancel()` cancels it.
/// The service that issued it is held weakly: once the service is gone, cancelling does
/// nothing and `active()` is false. A callback may destroy the object that holds its own
/// handle (and so the handle): every service keeps the running callback alive until it
/// returns (the clock, the tweens, the dispatcher, an audio channel's end notice), which
/// is what self-removing objects such as the particles rely on.
class [[nodiscard]] Handle {
  public:
    /// An empty handle: not active, cancelling does nothing.
    Handle() = default;
    /// Issued by a service: `cancel` removes the work and `active` tells whether it is
    /// still scheduled; both must be safe to run after the service died.
    Handle(std::function<void()> cancel, std::function<bool()> active)
        : cancel_(std::move(cancel)), active_(std::move(active)) {}
    Handle(Handle&& other) noexcept
        : cancel_(std::exchange(other.cancel_, nullptr)),
          active_(std::exchange(other.active_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
            active_ = std::exchange(other.active_, nullptr);
        }
        return *this;
    }
    /// A handle on the work `service` keeps under `id`: cancelling calls
    /// `service.remove(id)`, `active()` asks `service.contains(id)`; both do nothing once
    /// the service is gone.
    template <class Service, class Id>
    static Handle issuedBy(const std::weak_ptr<Service>& service, Id id) {
        return Handle(
            [service, id] {
                if (auto s = service.lock())
                    s->remove(id);
            },
            [service, id] {
                auto s = service.lock();
                return s && s->contains(id);
            });
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { cancel(); }

    /// Cancels the work now (it never runs again); later calls do nothing.
    void cancel() {
        active_ = nullptr;
        if (cancel_)
            std::exchange(cancel_, nullptr)();
    }
    /// True while the work is scheduled or subscribed: false once cancelled, once a
    /// one-shot timer or a tween has finished, and once the service is gone.
    bool active() const { return active_ && active_(); }
    /// Lets the work run on unowned: it ends on its own (a one-shot fires, a tween
    /// completes, its target or the service goes). The handle becomes empty.
    void release() {
        cancel_ = nullptr;
        active_ = nullptr;
    }

  private:
    std::function<void()> cancel_;
    std::function<bool()> active_;
};

}  // namespace platform
