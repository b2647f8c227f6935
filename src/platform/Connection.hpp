#pragma once
// A handle on a subscription (event listener, frame handler): undoing it on
// destruction makes sure nothing fires into an object that is gone.

#include <functional>
#include <utility>

namespace platform {

/// Move-only RAII handle. `disconnect()` (or destruction) removes the subscription;
/// it is safe to call after the source itself is gone.
class Connection {
  public:
    Connection() = default;
    /// `undo` removes the subscription; it must be safe to run after the source died.
    explicit Connection(std::function<void()> undo) : undo_(std::move(undo)) {}
    Connection(Connection&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    /// Removes the subscription now; later calls do nothing.
    void disconnect() {
        if (undo_)
            std::exchange(undo_, nullptr)();
    }
    /// True until disconnected.
    bool connected() const { return static_cast<bool>(undo_); }

  private:
    std::function<void()> undo_;
};

}  // namespace platform
