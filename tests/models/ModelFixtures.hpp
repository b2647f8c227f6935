#pragma once
// Helpers of the model tests: temporary directories, fixture artwork and recordings, and
// a controller that records notifications.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "action/ApplicationFacade.hpp"
#include "action/view/Mediator.hpp"
#include "platform/app/TempPath.hpp"

namespace tantrum::test {

/// A fresh directory under the system's temporary directory, removed with its contents.
platform::TempPath tempDir();

/// Writes a PNG of w x h pixels filled with `argb`.
void writePng(const std::filesystem::path& file, int w, int h, std::uint32_t argb);
/// Writes every recording the game loads into assetDir/sounds (a short beep each).
void writeAllRecordings(const std::filesystem::path& assetDir);
/// Writes the 80 catalogue bitmaps into assetDir/bitmaps: `wideW` x `wideH` for the five
/// cut backgrounds, `w` x `h` for the others, each in its own colour.
void writeAllBitmaps(const std::filesystem::path& assetDir, int w, int h, int wideW, int wideH);
/// Writes the 15 atlas files into assetDir/atlases, each naming its required frames as
/// 1 x 1 rectangles at the origin.
void writeAllAtlases(const std::filesystem::path& assetDir);
/// Writes bytes to a file.
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
/// The bytes of a file.
std::string readBytes(const std::filesystem::path& file);

/// A controller that keeps every notification of the names it is given, with a hook
/// that runs on each (to look at the world at that moment).
class NoteRecorder : public Mediator {
  public:
    explicit NoteRecorder(std::vector<std::string> names, std::string name = "TestNoteRecorder");
    std::vector<std::string> interests() const override { return names_; }
    void handle(const Notification& note) override;

    std::vector<Notification> notes;
    std::function<void(const Notification&)> onNote;

    /// Registers a new recorder with the hub and returns it.
    static std::shared_ptr<NoteRecorder> attach(std::vector<std::string> names,
                                                std::string name = "TestNoteRecorder");
    /// The names heard, in order.
    std::vector<std::string> names() const;

  private:
    std::vector<std::string> names_;
};

}  // namespace tantrum::test
