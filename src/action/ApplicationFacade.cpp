#include "action/ApplicationFacade.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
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

/// Whole numbers as integers (1, not 1.0); NaN and infinities have no JSON form and are
/// written as null.
nlohmann::json numberJson(double value) {
    constexpr double EXACT_INTEGERS = 9007199254740992.0;  // 2^53
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < EXACT_INTEGERS)
        return static_cast<long long>(value);
    return value;
}

nlohmann::json scalarJson(const platform::Scalar& value) {
    if (const double* number = std::get_if<double>(&value))
        return numberJson(*number);
    return std::get<std::string>(value);
}

/// The body as compact JSON, or nothing for no body (and for a display object, which has
/// no JSON form).
std::string bodyJson(const platform::Value& body) {
    nlohmann::json json;
    if (const double* number = std::get_if<double>(&body))
        json = numberJson(*number);
    else if (const std::string* text = std::get_if<std::string>(&body))
        json = *text;
    else if (const platform::Record* record = std::get_if<platform::Record>(&body)) {
        json = nlohmann::json::object();
        for (const auto& [key, value] : *record)
            json[key] = scalarJson(value);
    } else
        return {};
    // Texts that are not UTF-8 are logged with replacement characters rather than refused.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
        log_->line(logLine(name, body));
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

std::string ApplicationFacade::logLine(const std::string& name, const platform::Value& body) const {
    std::string line = "Sent " + name;
    if (log_->bodies()) {
        const std::string json = bodyJson(body);
        if (!json.empty())
            line.append(" ").append(json);
    }
    return line;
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
