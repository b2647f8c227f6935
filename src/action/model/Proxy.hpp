#pragma once
// A model service: data and operations that outlive a screen, looked up by name.

#include <string>

#include "platform/Value.hpp"

namespace tantrum {

/// Base of the model services registered with the hub. Registered once, kept to the end of
/// the run.
class Proxy {
  public:
    explicit Proxy(std::string name) : name_(std::move(name)) {}
    virtual ~Proxy() = default;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    const std::string& name() const { return name_; }
    /// Called once, right after the hub stored the service.
    virtual void onRegister() {}

  protected:
    /// Publishes a notification through the hub.
    void publish(const std::string& name, platform::Value body = {});

  private:
    std::string name_;
};

}  // namespace tantrum
