#pragma once
// A controller registered with the hub: it names the notifications it handles.

#include <string>
#include <vector>

#include "action/Notification.hpp"

namespace tantrum {

/// Base of ApplicationMediator and the screen controllers (`...ViewMediator`).
class Mediator {
  public:
    explicit Mediator(std::string name) : name_(std::move(name)) {}
    virtual ~Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    const std::string& name() const { return name_; }
    /// The names this controller handles; read once, at registration.
    virtual std::vector<std::string> interests() const { return {}; }
    /// Handles one notification of its interests.
    virtual void handle(const Notification& note) { (void)note; }
    /// Runs once, after the hub subscribed the controller to its interests.
    virtual void onAttached() {}

  protected:
    /// Publishes a notification through the hub.
    void publish(const std::string& name, platform::Value body = {});

  private:
    std::string name_;
};

}  // namespace tantrum
