#pragma once
// Something that keeps listeners by event name and runs them on dispatch.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/display/Event.hpp"

namespace platform {

using Listener = std::function<void(Event&)>;

/// Listener table; each listener lives while its handle does. Dispatch runs over a copy of the
/// list, so a listener may add or remove listeners, itself included; a listener removed during a
/// dispatch does not run afterwards in that dispatch.
class EventDispatcher {
  public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Adds a listener for `name` that stays while the handle lives (safe after this dies).
    /// A listener meant to live as long as this dispatcher releases its handle.
    Handle addListener(const std::string& name, Listener fn);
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
