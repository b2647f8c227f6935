#include "action/ApplicationFacade.hpp"

#include <utility>

#include "action/controller/DataCommand.hpp"
#include "action/controller/StartupCommand.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace tantrum {

namespace {

/// The hub of the current run (none between runs).
std::unique_ptr<ApplicationFacade>& hubSlot() {
    static std::unique_ptr<ApplicationFacade> hub;
    return hub;
}

/// What resetInstances drops besides the hub: the screens' single instances.
std::vector<std::function<void()>>& resetList() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

ApplicationFacade::ApplicationFacade() {
    bindCommand(STARTUP, [] { return std::make_unique<StartupCommand>(); });
    for (const auto& name : DataCommand::names())
        bindCommand(name, [] { return std::make_unique<DataCommand>(); });
}

ApplicationFacade& ApplicationFacade::getInstance() {
    auto& hub = hubSlot();
    if (!hub)
        hub.reset(new ApplicationFacade());
    return *hub;
}

void ApplicationFacade::resetInstances() {
    // Controllers go first: they may still hold screens that the resets drop next.
    hubSlot().reset();
    auto resets = std::exchange(resetList(), {});
    for (auto& reset : resets)
        reset();
}

void ApplicationFacade::onReset(std::function<void()> reset) {
    resetList().push_back(std::move(reset));
}

void ApplicationFacade::startup(platform::DisplayObjectContainer* entry) {
    publish(STARTUP, static_cast<platform::DisplayObject*>(entry));
}

void ApplicationFacade::publish(const std::string& name, platform::Value body, std::string type) {
    if (log_)
        log_->line("Sent " + name);
    const Notification note{name, std::move(body), std::move(type)};

    // The receivers are fixed now: whatever registers during the delivery misses it.
    std::function<std::unique_ptr<Command>()> factory;
    if (auto it = commands_.find(name); it != commands_.end())
        factory = it->second;
    std::vector<std::shared_ptr<Mediator>> receivers;
    if (auto it = subscribers_.find(name); it != subscribers_.end())
        receivers = it->second;

    if (factory)
        factory()->run(note);
    for (const auto& receiver : receivers)
        receiver->handle(note);
}

void ApplicationFacade::bindCommand(const std::string& name,
                                    std::function<std::unique_ptr<Command>()> factory) {
    commands_[name] = std::move(factory);
}

void ApplicationFacade::registerModel(std::shared_ptr<Proxy> proxy) {
    if (!proxy)
        return;
    Proxy* raw = proxy.get();
    models_[raw->name()] = std::move(proxy);
    raw->onRegister();
}

Proxy* ApplicationFacade::findModel(const std::string& name) const {
    auto it = models_.find(name);
    return it == models_.end() ? nullptr : it->second.get();
}

void ApplicationFacade::registerController(std::shared_ptr<Mediator> mediator) {
    if (!mediator || hasController(mediator->name()))
        return;
    controllers_.push_back(mediator);
    for (const auto& interest : mediator->interests())
        subscribers_[interest].push_back(mediator);
    mediator->onAttached();
}

bool ApplicationFacade::hasController(const std::string& name) const {
    return findController(name) != nullptr;
}

Mediator* ApplicationFacade::findController(const std::string& name) const {
    for (const auto& controller : controllers_)
        if (controller->name() == name)
            return controller.get();
    return nullptr;
}

}  // namespace tantrum
