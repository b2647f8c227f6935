#pragma once
// A run in a desktop window on real time: the SDL event loop and its services.

#include <memory>

#include "platform/app/RunOptions.hpp"
#include "platform/app/Runners.hpp"

namespace platform {

/// Owns SDL, the window and its renderer, the audio (SDL_mixer, or a silent fake when
/// no device opens) and every runtime service, and runs the loop until the application
/// exits. One per process.
class WindowRunner {
  public:
    /// Opens the window. Throws std::runtime_error when SDL or the window cannot start.
    explicit WindowRunner(const RunOptions& options);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    /// Builds the scene with `boot`, then loops until Application::exit; returns its status.
    int run(const Boot& boot);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
