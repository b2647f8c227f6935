#pragma once
// The model service of the persisted state: the record in memory and its database file.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

#include "action/NotificationNames.hpp"
#include "action/model/Proxy.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "platform/Value.hpp"

namespace platform {
class Stage;
}

namespace tantrum {

class SqlConnection;

/// Keeps the three sound switches and the current prisoner. During a run only the record
/// changes; saveAllData writes it to the file in one transaction. The file is opened on
/// first use.
class SqlProxy : public Proxy {
  public:
    static constexpr const char* NAME = "SqlProxy";
    static constexpr const char* LOAD_SETTINGS = names::SQL_PROXY_LOAD_SETTINGS;
    static constexpr const char* SAVE_ALL_DATA = names::SQL_PROXY_SAVE_ALL_DATA;
    /// The file in the private directory, named after the application's identifier.
    static constexpr const char* DATABASE_FILE = "org.tantrum.game.db";

    /// The file DATABASE_FILE in the stage's private directory; problems go to stderr. Each
    /// save ends by asking the runtime's storage to persist the directory.
    explicit SqlProxy(const platform::Stage& stage);
    /// The database at `file`; problems are written to `errors`, one line each.
    SqlProxy(std::filesystem::path file, std::ostream& errors);
    ~SqlProxy() override;

    /// Reads the settings row into the record and publishes AllowSounds, AllowScreams and
    /// AllowMusic with the three switches.
    void loadSettings();
    /// Reads the prisoner row into the record. Publishes nothing.
    void loadPrisoner();
    /// {sounds, screams, music}: stores the three values, then announces them as loadSettings.
    void updateSettings(const platform::Record& body);
    /// {prisoner}: sets the prisoner and resets health and clothes to -1; time stays.
    void updatePrisoner(const platform::Record& body);
    /// {clothes}: sets the clothes field.
    void updateClothes(const platform::Record& body);
    /// {health}: sets the health field.
    void updateHealth(const platform::Record& body);
    /// {time}: sets the time field.
    void updateTime(const platform::Record& body);
    /// Writes the record to the file in one transaction, then has the storage persist it.
    /// A failure is reported on the error stream and leaves the file as it was; it never
    /// throws.
    void saveAllData();
    /// The record.
    const SqlVO& sqlVO() const { return record_; }

  private:
    SqlProxy(std::function<std::filesystem::path()> locate, std::ostream& errors,
             std::function<void()> persist = {});
    SqlConnection& sqlConnection();
    void announceSettings();

    std::function<std::filesystem::path()> locate_;
    std::ostream& errors_;
    std::function<void()> persist_;  ///< after each save; none for a bare file
    std::unique_ptr<SqlConnection> connection_;
    SqlVO record_;
    bool settingsLoaded_ = false;
    bool prisonerLoaded_ = false;
};

}  // namespace tantrum
