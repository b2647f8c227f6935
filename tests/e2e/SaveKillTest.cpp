// The real binary killed with SIGKILL at moments spread from its start-up, through the
// save on its exit path, to its end: the saved-state file afterwards is whole and holds
// either the record it had before the run or the one the run saved, never a mixture.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BinaryRun.hpp"
#include "action/model/SqlProxy.hpp"
#include "models/StoredSchema.hpp"

extern char** environ;

namespace tantrum::e2e {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

/// Kills in all: a fifth at random moments before the save starts, two fifths spread evenly
/// (with jitter) over the save's transaction and as long again, the rest spread the same way
/// from the save's start to a little past an unkilled run's end.
constexpr int KILLS = 150;
constexpr int KILLS_BEFORE_THE_SAVE = KILLS / 5;
constexpr int KILLS_IN_THE_TRANSACTION = KILLS * 2 / 5;
/// Unkilled runs that measure when the save starts, how long it writes and how long the
/// rest of a run takes.
constexpr int CALIBRATION_RUNS = 5;
constexpr double TRANSACTION_SPAN = 2.0;
/// How often an unkilled run looks for the journal (leaving the game its processor).
constexpr Micros WATCH_INTERVAL(20);
constexpr double AFTER_SPAN = 1.2;
constexpr unsigned SEED = 13;
constexpr const char* SAVE_LINE = "Sent SqlProxySaveAllData";
/// The first bytes of a complete rollback journal.
constexpr std::array<unsigned char, 8> JOURNAL_MAGIC = {0xd9, 0xd5, 0x05, 0xf9,
                                                        0x20, 0xa1, 0x63, 0xd7};

/// The file's two rows, as text, settings first.
struct Stored {
    std::string settings, prisoner;
    bool operator==(const Stored&) const = default;
};

/// The record before the run: every switch on, the girlfriend at health 40.
const Stored OLD = {"0 1 1 1", "0 2 40.0 1 1700000012345.0"};
/// The record the script saves: every switch off, no prisoner, the time of giving her up.
const Stored NEW = {"0 0 0 0", "0 -1 -1.0 -1 1700000006000.0"};

/// A small sqlite3 connection that throws on any error.
class Db {
  public:
    explicit Db(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string why = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(why);
        }
    }
    /// Every row of `sql`, each as its columns' texts joined by spaces.
    std::string rows(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::string all;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (!all.empty())
                all += " | ";
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                if (i > 0)
                    all += ' ';
                all += text ? reinterpret_cast<const char*>(text) : "NULL";
            }
        }
        sqlite3_finalize(statement);
        return all;
    }

  private:
    sqlite3* db_ = nullptr;
};

/// How one run went.
struct Outcome {
    bool sawSave = false;  ///< the save's line came before the end or the kill
    bool killed = false;   ///< the process was still running when the kill came
    int status = -1;       ///< exit status of a run that ended by itself
};

/// When to kill a run: `before` after the start, or `after` the save's line; never when
/// both are empty.
struct KillPlan {
    std::optional<Micros> before, after;
};

/// The test's environment with the audio device left out.
std::vector<char*> environment() {
    // posix_spawn only reads the strings.
    std::vector<char*> env = {const_cast<char*>("SDL_AUDIODRIVER=dummy")};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_AUDIODRIVER=", std::strlen("SDL_AUDIODRIVER=")) != 0)
            env.push_back(*e);
    env.push_back(nullptr);
    return env;
}

/// One run of the game binary whose standard output comes through a pipe.
class GameProcess {
  public:
    GameProcess(const std::vector<std::string>& args, const fs::path& errors) {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<std::string> words = {TANTRUM_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<char*> env = environment();
        started_ = SteadyClock::now();
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        if (failed != 0) {
            close(out_);
            throw std::runtime_error("cannot start " + words[0]);
        }
    }
    ~GameProcess() {
        close(out_);
        if (!reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Runs to the plan's moment and kills there (or lets the run end by itself).
    /// An unkilled run also watches `journal`, SQLite's file beside the database that exists
    /// exactly while a transaction writes.
    Outcome run(const KillPlan& plan, const fs::path& journal) {
        Outcome outcome;
        const auto deadline = plan.before ? std::optional(started_ + *plan.before) : std::nullopt;
        outcome.sawSave = waitForSave(deadline);
        if (outcome.sawSave) {
            saveSeen_ = SteadyClock::now();
            if (plan.after)
                std::this_thread::sleep_until(saveSeen_ + *plan.after);
        }
        int raw = 0;
        if (plan.before || plan.after) {
            outcome.killed = kill(pid_, SIGKILL) == 0;
            waitpid(pid_, &raw, 0);
        } else {
            raw = watchJournal(journal);
        }
        reaped_ = true;
        ended_ = SteadyClock::now();
        // A run that had ended by itself takes the kill as a zombie and still reports its exit.
        if (WIFEXITED(raw)) {
            outcome.killed = false;
            outcome.status = WEXITSTATUS(raw);
        }
        return outcome;
    }
    /// From the start to the save's line, and from there to the end (unkilled runs).
    Micros toSave() const { return std::chrono::duration_cast<Micros>(saveSeen_ - started_); }
    Micros saveToEnd() const { return std::chrono::duration_cast<Micros>(ended_ - saveSeen_); }
    /// From the save's line to the last moment its journal was seen (unkilled runs).
    Micros saveToCommit() const {
        return std::chrono::duration_cast<Micros>(journalLastSeen_ - saveSeen_);
    }

  private:
    /// Looks for the journal as often as it can until the process ends; its wait status.
    int watchJournal(const fs::path& journal) {
        journalLastSeen_ = saveSeen_;
        int raw = 0;
        while (waitpid(pid_, &raw, WNOHANG) == 0) {
            if (access(journal.c_str(), F_OK) == 0)
                journalLastSeen_ = SteadyClock::now();
            std::this_thread::sleep_for(WATCH_INTERVAL);
        }
        return raw;
    }
    /// Reads the log until the save's line (true), its end or the deadline.
    bool waitForSave(std::optional<SteadyClock::time_point> deadline) {
        std::string seen;
        char buffer[4096];
        for (;;) {
            if (deadline) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    *deadline - SteadyClock::now());
                if (left.count() <= 0 || !readable(static_cast<int>(left.count())))
                    return false;
            }
            const ssize_t got = read(out_, buffer, sizeof buffer);
            if (got <= 0)
                return false;
            seen.append(buffer, static_cast<std::size_t>(got));
            if (seen.find(SAVE_LINE) != std::string::npos)
                return true;
        }
    }
    bool readable(int timeoutMs) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(out_, &set);
        timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        return select(out_ + 1, &set, nullptr, nullptr, &wait) > 0;
    }
    pid_t pid_ = -1;
    int out_ = -1;
    bool reaped_ = false;
    SteadyClock::time_point started_, saveSeen_, ended_, journalLastSeen_;
};

class SaveKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (fullAssets().empty())
            GTEST_SKIP() << "the built assets are incomplete (" << TANTRUM_ASSET_DIR
                         << "): these runs need every bitmap, atlas and recording";
        dir = outputDir("save-kill");
        data = dir / "data";
        fs::create_directories(data);
        db = data / SqlProxy::DATABASE_FILE;
        pristine = dir / "before.db";
        Db file(pristine);
        file.exec(test::PRISONER_SCHEMA + "; " + test::SETTINGS_SCHEMA +
                  "; INSERT INTO settings VALUES (0, 1, 1, 1);"
                  " INSERT INTO prisoner VALUES (0, 2, 40.0, 1, 1700000012345.0)");
    }

    /// A run from the file as it was before, killed as planned.
    Outcome play(const KillPlan& plan) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            fs::remove(db.string() + suffix);
        fs::copy_file(pristine, db);
        process_ = std::make_unique<GameProcess>(
            std::vector<std::string>{"--headless", "--seed", "5", "--data-dir", data.string(),
                                     "--script", script("save-kill.txt").string()},
            dir / "stderr.txt");
        return process_->run(plan, journal());
    }

    /// What the file holds now, read as the next start would (which rolls back a
    /// transaction the kill cut short); the integrity check's verdict in `integrity`.
    Stored stored(std::string& integrity) {
        Db file(db);
        integrity = file.rows("PRAGMA integrity_check");
        return {file.rows("SELECT id, sounds, screams, music FROM settings"),
                file.rows("SELECT id, current, health, clothes, time FROM prisoner")};
    }

    fs::path journal() const { return db.string() + "-journal"; }
    /// The journal is complete: SQLite writes its header's magic number last, and the next
    /// opening rolls a file back from such a journal only.
    bool hotJournal() const {
        std::ifstream in(journal(), std::ios::binary);
        std::array<unsigned char, JOURNAL_MAGIC.size()> start{};
        in.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
        return in && start == JOURNAL_MAGIC;
    }
    /// Keeps the file and journal of a save cut inside its transaction.
    void keepCut() {
        fs::create_directories(dir / "cut");
        fs::copy_file(db, dir / "cut" / "db");
        fs::copy_file(journal(), dir / "cut" / "journal");
    }
    /// The game itself, started on a save cut inside its transaction, finds the old record
    /// without a word of complaint and leaves no journal behind.
    void expectTheGameRollsTheCutSaveBack() {
        fs::remove(db);
        fs::copy_file(dir / "cut" / "db", db);
        fs::copy_file(dir / "cut" / "journal", journal(), fs::copy_options::overwrite_existing);
        fs::create_directories(dir / "next-start");
        const BinaryRun next = BinaryRun::start(
            dir / "next-start", {"--headless", "--quiet", "--data-dir", data.string(), "--script",
                                 script("persist-kill.txt").string()});
        EXPECT_EQ(next.status, 0) << next.errors;
        EXPECT_EQ(next.errors, "");
        EXPECT_FALSE(fs::exists(journal()));
        std::string integrity;
        EXPECT_EQ(stored(integrity), OLD);
        EXPECT_EQ(integrity, "ok");
    }

    fs::path dir, data, db, pristine;
    std::unique_ptr<GameProcess> process_;  ///< the latest run
};

Micros median(std::vector<Micros> spans) {
    std::sort(spans.begin(), spans.end());
    return spans[spans.size() / 2];
}

Micros scaled(Micros span, double factor) {
    return Micros(static_cast<long>(span.count() * factor));
}

/// `count` moments spread evenly over `span`, each at a random place in its own slot.
std::vector<Micros> spread(int count, Micros span, std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Micros> moments;
    for (int i = 0; i < count; ++i)
        moments.push_back(Micros(static_cast<long>(span.count() * (i + unit(random)) / count)));
    return moments;
}

TEST_F(SaveKillTest, EveryKillLeavesAWholeFileWithTheOldOrTheNewRecord) {
    std::vector<Micros> toSave, toCommit, toEnd;
    for (int i = 0; i < CALIBRATION_RUNS; ++i) {
        const Outcome outcome = play({});
        ASSERT_EQ(outcome.status, 0) << "an unkilled run failed";
        ASSERT_TRUE(outcome.sawSave) << "an unkilled run did not save";
        std::string integrity;
        ASSERT_EQ(stored(integrity), NEW) << "the script's run does not save the new record";
        toSave.push_back(process_->toSave());
        toCommit.push_back(process_->saveToCommit());
        toEnd.push_back(process_->saveToEnd());
    }
    const Micros beforeSpan = *std::min_element(toSave.begin(), toSave.end());
    const Micros transactionSpan = scaled(median(toCommit), TRANSACTION_SPAN);
    const Micros afterSpan = scaled(median(toEnd), AFTER_SPAN);

    std::mt19937 random(SEED);
    std::vector<KillPlan> plans;
    for (Micros at : spread(KILLS_BEFORE_THE_SAVE, beforeSpan, random))
        plans.push_back({at, std::nullopt});
    for (Micros at : spread(KILLS_IN_THE_TRANSACTION, transactionSpan, random))
        plans.push_back({std::nullopt, at});
    for (Micros at :
         spread(KILLS - KILLS_BEFORE_THE_SAVE - KILLS_IN_THE_TRANSACTION, afterSpan, random))
        plans.push_back({std::nullopt, at});

    int journals = 0, hot = 0, olds = 0, news = 0, killed = 0;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        killed += play(plans[i]).killed ? 1 : 0;
        if (fs::exists(journal())) {
            ++journals;
            if (hotJournal() && hot++ == 0)
                keepCut();
        }
        std::string integrity;
        const Stored now = stored(integrity);
        EXPECT_EQ(integrity, "ok") << "kill " << i;
        EXPECT_TRUE(now == OLD || now == NEW)
            << "kill " << i << ": settings " << now.settings << ", prisoner " << now.prisoner;
        (now == NEW ? news : olds)++;
    }
    std::cout << plans.size() << " planned kills: " << KILLS_BEFORE_THE_SAVE << " over the first "
              << beforeSpan.count() / 1000.0 << " ms of the run, " << KILLS_IN_THE_TRANSACTION
              << " over " << transactionSpan.count() / 1000.0 << " ms and "
              << KILLS - KILLS_BEFORE_THE_SAVE - KILLS_IN_THE_TRANSACTION << " over "
              << afterSpan.count() / 1000.0 << " ms from the save's start; " << killed
              << " killed a running game, " << journals
              << " of them inside the save's transaction (a journal was left), " << hot
              << " of those once the journal was complete (a hot journal, the file being "
                 "rewritten); "
              << olds << " files kept the old record, " << news << " hold the new one\n";
    EXPECT_GT(olds, 0) << "no kill came before the save";
    if (hot > 0)
        expectTheGameRollsTheCutSaveBack();
    EXPECT_GT(news, 0) << "no kill came after the save";
}

}  // namespace
}  // namespace tantrum::e2e
