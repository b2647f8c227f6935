// The private directory of a window run: its place (one folder, not the doubled one of
// earlier versions) and the move of an earlier version's save into it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "TestDirectory.hpp"
#include "platform/app/Storage.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Folders come first because an output stream creates none and would fail without a word. The
// temporary stream closes at the end of its statement, so the text is on disk when the caller goes
// on.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

/// Sets an environment variable for the test's life, then puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before the change below, since setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        // No value means the variable is removed, which differs from setting it to an empty
        // string.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // A variable that was absent before is removed again, not left behind empty.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StorageTest, TheDefaultDirectoryIsOneFolderUnderTheDataHomeAndSdlAgrees) {
    const fs::path home = testfiles::freshDir("private-dirs");
    ScopedEnv data("XDG_DATA_HOME", (home / "data").string());
    // The last empty element gives the expected path a trailing separator. Paths compare element
    // by element, so a result without the separator would not be equal.
    EXPECT_EQ(Storage::defaultPrivateDirName("tantrum"), home / "data" / "tantrum" / "");
    EXPECT_FALSE(fs::exists(home / "data")) << "naming the place must create nothing";

    const fs::path made = Storage::defaultPrivateDir("tantrum");
    EXPECT_EQ(fs::path(made).lexically_normal(),
              (home / "data" / "tantrum" / "").lexically_normal());
    EXPECT_TRUE(fs::is_directory(home / "data" / "tantrum"));
    EXPECT_FALSE(fs::exists(home / "data" / "tantrum" / "tantrum"));
}

TEST(StorageTest, WithoutADataHomeTheDirectoryIsUnderHomesLocalShare) {
    const fs::path home = testfiles::freshDir("private-dirs");
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    ScopedEnv user("HOME", home.string());
    EXPECT_EQ(Storage::defaultPrivateDirName("tantrum"),
              home / ".local" / "share" / "tantrum" / "");
}

TEST(StorageTest, AnEarlierSaveMovesUpWithItsJournalAndTheDoubledFolderGoes) {
    const fs::path dir = testfiles::freshDir("private-dirs") / "tantrum";
    // The earlier folder lies inside the new one, so writing the files below creates both, and the
    // move goes up one level.
    const fs::path former = dir / "tantrum";
    write(former / "org.tantrum.game.db", "database");
    write(former / "org.tantrum.game.db-journal", "journal");
    write(former / "org.tantrum.game.db.broken-20260101T000000Z", "kept aside");

    Storage::adoptFormerDir(former, dir);

    EXPECT_EQ(read(dir / "org.tantrum.game.db"), "database");
    EXPECT_EQ(read(dir / "org.tantrum.game.db-journal"), "journal");
    EXPECT_EQ(read(dir / "org.tantrum.game.db.broken-20260101T000000Z"), "kept aside");
    EXPECT_FALSE(fs::exists(former));
}

TEST(StorageTest, ASaveInTheNewPlaceIsNeverOverwrittenAndTheEarlierOneStays) {
    const fs::path dir = testfiles::freshDir("private-dirs") / "tantrum";
    const fs::path former = dir / "tantrum";
    write(former / "org.tantrum.game.db", "earlier");
    write(former / "notes", "moves");
    write(dir / "org.tantrum.game.db", "newer");

    testing::internal::CaptureStderr();
    Storage::adoptFormerDir(former, dir);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(read(dir / "org.tantrum.game.db"), "newer");
    EXPECT_EQ(read(former / "org.tantrum.game.db"), "earlier");
    // The clash over the database holds back that file alone; its neighbour still moves.
    EXPECT_EQ(read(dir / "notes"), "moves");
    EXPECT_NE(said.find("stays where it is"), std::string::npos) << said;
    // One line break means one message, for the file that stayed, and none for the one that moved.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(StorageTest, NoFormerFolderMeansNothingToDo) {
    // freshDir's result gets a further element that is never created here, so both folders are
    // absent when the call starts, and the new one must still be absent afterwards.
    const fs::path dir = testfiles::freshDir("private-dirs") / "tantrum";
    testing::internal::CaptureStderr();
    Storage::adoptFormerDir(dir / "tantrum", dir);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(dir));
}

}  // namespace
}  // namespace platform
