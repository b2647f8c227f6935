#pragma once
// Something that keeps listeners by event name and runs them on dispatch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Connection.hpp"
#include "platform/display/Event.hpp"

namespace platform {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

/// Listener table with add/remove by token. Dispatch runs over a copy of the list,
/// so a listener may add or remove listeners, itself included; a listener removed
/// during a dispatch does not run afterwards in that dispatch.
class EventDispatcher {
  public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Adds a listener for `name`; returns the token that removes it.
    ListenerId addListener(const std::string& name, Listener fn);
    /// Removes the listener of that token; unknown tokens are ignored.
    void removeListener(ListenerId id);
    /// Adds a listener and returns an RAII connection that removes it (safe after this dies).
    Connection listen(const std::string& name, Listener fn);
    /// True when at least one listener for `name` is registered.
    bool hasListener(const std::string& name) const;

    /// Runs the listeners for e.name() on this object (no bubbling here; display objects bubble).
    virtual void dispatch(Event& e);
    /// Convenience: builds an event and dispatches it.
    void dispatch(const std::string& name, Value value = {});

  protected:
    /// Runs this object's own listeners for `e`, honouring removals made meanwhile.
    void invokeListeners(Event& e);

  private:
    struct Table;
    std::shared_ptr<Table> table_;
};

}  // namespace platform
