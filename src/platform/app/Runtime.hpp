#pragma once
// The services of one run, handed to the game through the stage.

#include <filesystem>

namespace platform {

class Stage;
class Clock;
class Tweens;
class Random;
class Audio;
class Application;
class Accelerometer;
class Storage;
class DebugLog;
class PointerInput;

/// Everything the game may use of the platform, owned by the runner for the whole run.
/// Reach it with stage.runtime(). Tests build it from fakes (see HeadlessRunner).
struct Runtime {
    Stage& stage;
    Clock& clock;
    Tweens& tweens;
    Random& random;
    Audio& audio;
    Application& app;
    Accelerometer& accelerometer;
    Storage& storage;
    DebugLog& log;
    PointerInput& pointer;
    /// Directory holding bitmaps/, atlases/ and sounds/.
    std::filesystem::path assetDir;
};

}  // namespace platform
