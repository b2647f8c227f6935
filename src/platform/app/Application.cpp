/*
 * Turns life-cycle calls into events; the two cancellable ones are local Event objects, read after
 * dispatch to see whether a listener prevented the default.
 */
#include "platform/app/Application.hpp"

namespace platform {

void Application::activate() {
    active_ = true;
    dispatch(ev::ACTIVATE);
}

void Application::deactivate(bool mayEndUnsaved) {
    active_ = false;
    dispatch(ev::DEACTIVATE, mayEndUnsaved ? Value(MAY_END_UNSAVED) : Value());
}

bool Application::requestExit() {
    if (exitStatus_)
        return false;
    Event e(ev::EXITING, {}, false, true);
    dispatch(e);
    if (e.isDefaultPrevented())
        return false;
    // Keeps a status a listener has already set: after exit(3) during EXITING, this call changes
    // nothing.
    exit(0);
    return true;
}

bool Application::keyDown(const std::string& key) {
    Event e(ev::KEY_DOWN, key, false, true);
    dispatch(e);
    if (e.isDefaultPrevented())
        return true;
    // The system's own handling of the back key: leave the application.
    if (key == KEY_BACK)
        requestExit();
    // Also the answer when KEY_BACK led to an exit request, whatever became of it.
    return false;
}

void Application::exit(int status) {
    if (!exitStatus_)
        exitStatus_ = status;
}

}  // namespace platform
