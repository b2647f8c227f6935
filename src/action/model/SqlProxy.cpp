/*
 * Keeps the sound switches and the current prisoner in one in-memory record, between a database
 * file and the notifications that change them. Loading copies stored values into the record and
 * marks that half as loaded, updates change only the record, and saving writes back just the
 * loaded halves. A load therefore has to come before the updates it would otherwise overwrite.
 */
#include "action/model/SqlProxy.hpp"

#include <cmath>
#include <iostream>
#include <string>

#include "action/events/SoundEvent.hpp"
#include "action/model/SqlConnection.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/Storage.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// A body field as a number: numbers as they are, texts parsed in full; -1 (unknown)
/// when the field is absent or not a number.
double numberOf(const platform::Record& body, const std::string& key) {
    auto it = body.find(key);
    if (it == body.end())
        return SqlVO::UNSET;
    if (const double* number = std::get_if<double>(&it->second))
        return *number;
    const std::string& text = std::get<std::string>(it->second);
    std::size_t used = 0;
    try {
        // `used` exposes trailing text: "12abc" parses as 12 with used 2 of 5, so it yields -1.
        // "inf" and "nan" parse in full and are stopped by isfinite.
        const double parsed = std::stod(text, &used);
        return used == text.size() && std::isfinite(parsed) ? parsed : SqlVO::UNSET;
    } catch (const std::exception&) {
        return SqlVO::UNSET;
    }
}

}  // namespace

// Both lambdas hold a reference to the runtime's storage, which must outlive this proxy. The path
// is not asked for until the first use of the database.
SqlProxy::SqlProxy(const platform::Stage& stage)
    : SqlProxy(
          [&storage = stage.runtime().storage] { return storage.privateDir() / DATABASE_FILE; },
          std::cerr, [&storage = stage.runtime().storage] { storage.persist(); }) {}

SqlProxy::SqlProxy(std::filesystem::path file, std::ostream& errors)
    : SqlProxy([file = std::move(file)] { return file; }, errors) {}

SqlProxy::SqlProxy(std::function<std::filesystem::path()> locate, std::ostream& errors,
                   std::function<void()> persist)
    : Proxy(NAME), locate_(std::move(locate)), errors_(errors), persist_(std::move(persist)) {}

// Defined here because destroying the unique_ptr needs the complete SqlConnection, which the
// header only declares.
SqlProxy::~SqlProxy() = default;

SqlConnection& SqlProxy::sqlConnection() {
    // If the constructor throws, `connection_` stays null and the next call tries again.
    if (!connection_)
        connection_ = std::make_unique<SqlConnection>(locate_, errors_);
    return *connection_;
}

void SqlProxy::loadSettings() {
    const SqlVO& stored = sqlConnection().stored();
    record_.sounds = stored.sounds;
    record_.screams = stored.screams;
    record_.music = stored.music;
    settingsLoaded_ = true;
    announceSettings();
}

void SqlProxy::loadPrisoner() {
    const SqlVO& stored = sqlConnection().stored();
    record_.prisoner = stored.prisoner;
    record_.clothes = stored.clothes;
    record_.health = stored.health;
    record_.time = stored.time;
    prisonerLoaded_ = true;
}

// A missing key does not keep its old value: {music: 0} alone turns sounds and screams into -1,
// and those are announced too.
void SqlProxy::updateSettings(const platform::Record& body) {
    record_.sounds = numberOf(body, "sounds");
    record_.screams = numberOf(body, "screams");
    record_.music = numberOf(body, "music");
    announceSettings();
}

// Clothes and health for the new prisoner must be updated after this call, or the reset discards
// them.
void SqlProxy::updatePrisoner(const platform::Record& body) {
    record_.prisoner = numberOf(body, "prisoner");
    record_.clothes = SqlVO::UNSET;
    record_.health = SqlVO::UNSET;
}

void SqlProxy::updateClothes(const platform::Record& body) {
    record_.clothes = numberOf(body, "clothes");
}

void SqlProxy::updateHealth(const platform::Record& body) {
    record_.health = numberOf(body, "health");
}

void SqlProxy::updateTime(const platform::Record& body) {
    record_.time = numberOf(body, "time");
}

void SqlProxy::saveAllData() {
    // A part never loaded holds only -1s: writing it would wipe what the file keeps
    // (an exit during the splash, before the settings were read).
    if (!settingsLoaded_ && !prisonerLoaded_)
        return;
    // The flags come from the loads alone, so updates to a half that was never loaded stay in
    // memory. The result is ignored, and persisting follows even a failed save.
    sqlConnection().save(record_, settingsLoaded_, prisonerLoaded_);
    if (persist_)
        persist_();
}

void SqlProxy::announceSettings() {
    publish(SoundEvent::ALLOW_SOUNDS, record_.sounds);
    publish(SoundEvent::ALLOW_SCREAMS, record_.screams);
    publish(SoundEvent::ALLOW_MUSIC, record_.music);
}

}  // namespace tantrum
