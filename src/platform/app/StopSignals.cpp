#include "platform/app/StopSignals.hpp"

#include <csignal>
#include <iterator>

namespace platform {

namespace {

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM};

/// Written only by the handler; a signal handler can reach nothing else.
volatile std::sig_atomic_t receivedSignal = 0;
struct sigaction previous[sizeof STOP_SIGNALS / sizeof STOP_SIGNALS[0]];

extern "C" void onStopSignal(int signal) {
    receivedSignal = signal;
}

}  // namespace

StopSignals::StopSignals() {
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i) {
        sigaction(STOP_SIGNALS[i], nullptr, &previous[i]);
        // A signal the caller chose to ignore (a background job's SIGINT) stays ignored.
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(STOP_SIGNALS[i], &action, nullptr);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i)
        sigaction(STOP_SIGNALS[i], &previous[i], nullptr);
}

int StopSignals::received() {
    return receivedSignal;
}

void StopSignals::reraise() {
    const int signal = receivedSignal;
    if (signal == 0)
        return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace platform
