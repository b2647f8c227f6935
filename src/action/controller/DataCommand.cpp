/*
 * Turns notifications into calls on the model services through one constant table. Each row pairs
 * a name with a function: names() hands the names to the hub, which binds them when it is
 * constructed, and run() finds the row again and calls its function. All rows but the loading one
 * use route, which derives both the service class and the way the body is passed from the member
 * function pointer alone.
 */
#include "action/controller/DataCommand.hpp"

#include "action/ApplicationFacade.hpp"
#include "action/NotificationNames.hpp"
#include "action/events/CustomEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/BitmapProxy.hpp"
#include "action/model/SoundProxy.hpp"
#include "action/model/SqlProxy.hpp"

namespace tantrum {

namespace {

/// How an operation of a service takes the body: not at all, as a record, a text or a
/// number.
template <class Operation>
struct Shape;
// Shape has no general definition, so routing an operation with another signature, a const one
// included, stops the build.
template <class T>
struct Shape<void (T::*)()> {
    using Service = T;
    static void call(T& service, void (T::*op)(), const platform::Value&) { (service.*op)(); }
};
template <class T>
struct Shape<void (T::*)(const platform::Record&)> {
    using Service = T;
    static void call(T& service, void (T::*op)(const platform::Record&),
                     const platform::Value& body) {
        (service.*op)(platform::asRecord(body));
    }
};
template <class T>
struct Shape<void (T::*)(const std::string&)> {
    using Service = T;
    static void call(T& service, void (T::*op)(const std::string&), const platform::Value& body) {
        (service.*op)(platform::asText(body));
    }
};
template <class T>
struct Shape<void (T::*)(double)> {
    using Service = T;
    static void call(T& service, void (T::*op)(double), const platform::Value& body) {
        (service.*op)(platform::asNumber(body));
    }
};

/// Runs `op` on its registered service with the body (nothing when the service is absent).
template <auto op>
void route(const Notification& note) {
    using S = Shape<decltype(op)>;
    using Service = typename S::Service;
    // The service is looked up under its own NAME and cast to its class, so a notification sent
    // before that service is registered does nothing here and raises no error.
    if (auto* service = ApplicationFacade::getInstance().findModel<Service>(Service::NAME))
        S::call(*service, op, note.body);
}

// One notification loads both parts, settings first, and its body is ignored.
void loadAll(const Notification&) {
    if (auto* sql = ApplicationFacade::getInstance().findModel<SqlProxy>(SqlProxy::NAME)) {
        sql->loadSettings();
        sql->loadPrisoner();
    }
}

/// One bound notification and the service operation it runs.
struct Route {
    const char* name;
    void (*run)(const Notification& note);
};

// A new operation needs only a row here, since binding and dispatch both read this table.
constexpr Route ROUTES[] = {
    {CustomEvent::RESIZE_BITMAPS, &route<&BitmapProxy::resizeBitmaps>},
    {names::SETTINGS_VIEW_SET_SETTINGS, &route<&SqlProxy::updateSettings>},
    {names::CHARACTER_VIEW_SET_PRISONER, &route<&SqlProxy::updatePrisoner>},
    {names::SET_CLOTHES, &route<&SqlProxy::updateClothes>},
    {names::SET_HEALTH, &route<&SqlProxy::updateHealth>},
    {names::SET_TIME, &route<&SqlProxy::updateTime>},
    {SqlProxy::SAVE_ALL_DATA, &route<&SqlProxy::saveAllData>},
    {SqlProxy::LOAD_SETTINGS, &loadAll},
    {SoundEvent::PLAY_SOUND, &route<&SoundProxy::playSound>},
    {SoundEvent::PLAY_SCREAM, &route<&SoundProxy::playScream>},
    {SoundEvent::PLAY_MUSIC, &route<&SoundProxy::playMusic>},
    {SoundEvent::STOP_MUSIC, &route<&SoundProxy::stopMusic>},
    {SoundEvent::STOP_SCREAM, &route<&SoundProxy::stopScream>},
    {SoundEvent::QUIET_MUSIC, &route<&SoundProxy::quietMusic>},
    {SoundEvent::LOUD_MUSIC, &route<&SoundProxy::loudMusic>},
    {SoundEvent::ALLOW_SOUNDS, &route<&SoundProxy::allowSounds>},
    {SoundEvent::ALLOW_SCREAMS, &route<&SoundProxy::allowScreams>},
    {SoundEvent::ALLOW_MUSIC, &route<&SoundProxy::allowMusic>},
};

}  // namespace

std::vector<std::string> DataCommand::names() {
    std::vector<std::string> bound;
    for (const Route& route : ROUTES)
        bound.emplace_back(route.name);
    return bound;
}

void DataCommand::run(const Notification& note) {
    // The loop does not stop at a match, so two rows with the same name would both run, in table
    // order. note.name is a std::string, so names are compared by text and not by address.
    for (const Route& route : ROUTES)
        if (note.name == route.name)
            route.run(note);
}

}  // namespace tantrum
