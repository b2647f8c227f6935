#pragma once
// The notification hub: commands bound to names, model services and controllers by
// name, and synchronous, depth-first delivery with one debug-log line per notification.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "action/Notification.hpp"
#include "action/NotificationNames.hpp"
#include "action/controller/Command.hpp"
#include "action/model/Proxy.hpp"
#include "action/view/Mediator.hpp"

namespace platform {
class DebugLog;
class DisplayObjectContainer;
}  // namespace platform

namespace tantrum {

/// The single hub of a run. `publish` writes "Sent " + name to the debug log, then delivers
/// to the bound command (a fresh instance) and to every controller whose interests hold the
/// name, in registration order; receivers are fixed when publishing starts, and a
/// notification published by a receiver is delivered in full first. Nothing registered is
/// ever removed during a run.
class ApplicationFacade {
  public:
    static constexpr const char* STARTUP = names::APPLICATION_FACADE_STARTUP;

    /// The single hub, created (with its command bindings) on first use.
    static ApplicationFacade& getInstance();
    /// Drops the hub and every single screen instance of the run (tests run many games in
    /// one process). Only between runs.
    static void resetInstances();
    /// Registers a reset function run by resetInstances (the screens' single instances).
    static void onReset(std::function<void()> reset);

    /// Where the "Sent <name>" lines go (none: not logged); when the log asks for bodies, a
    /// line carries the body after the name as compact JSON ("Sent SwitchView
    /// {"view":"ViewMenu"}"), nothing for no body.
    void setDebugLog(platform::DebugLog* log) { log_ = log; }

    /// Publishes STARTUP with the entry object as body.
    void startup(platform::DisplayObjectContainer* entry);
    /// Logs and delivers a notification.
    void publish(const std::string& name, platform::Value body = {}, std::string type = {});

    /// Binds a command class (through its factory) to a name.
    void bindCommand(const std::string& name, std::function<std::unique_ptr<Command>()> factory);
    /// Stores a model service under its name (replacing one of the same name) and calls its
    /// onRegister.
    void registerModel(std::shared_ptr<Proxy> proxy);
    /// The model service of that name, or nullptr.
    Proxy* findModel(const std::string& name) const;
    /// The model service of that name as T (nullptr when absent or of another class).
    template <class T>
    T* findModel(const std::string& name) const {
        return dynamic_cast<T*>(findModel(name));
    }
    /// Stores a controller, subscribes it to its interests, then calls its onAttached. A
    /// second controller of a registered name is ignored.
    void registerController(std::shared_ptr<Mediator> mediator);
    /// Whether a controller of that name is registered.
    bool hasController(const std::string& name) const;
    /// The controller of that name, or nullptr.
    Mediator* findController(const std::string& name) const;

  private:
    ApplicationFacade();
    std::string logLine(const std::string& name, const platform::Value& body) const;
    platform::DebugLog* log_ = nullptr;
    std::map<std::string, std::function<std::unique_ptr<Command>()>> commands_;
    std::map<std::string, std::shared_ptr<Proxy>> models_;
    std::vector<std::shared_ptr<Mediator>> controllers_;
    std::map<std::string, std::vector<std::shared_ptr<Mediator>>> subscribers_;
};

}  // namespace tantrum
