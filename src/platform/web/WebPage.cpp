/*
 * Connects the C++ runtime to the page's JavaScript: the EM_JS bodies run in the browser, and the
 * functions after them wrap those calls in the program's own types.
 */
#include "platform/web/WebPage.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace platform::web {

namespace {

// clang-format off
EM_JS(double, pageViewportWidth, (), { return window.innerWidth; });
EM_JS(double, pageViewportHeight, (), { return window.innerHeight; });
// A browser without matchMedia counts as not handheld.
EM_JS(int, pageHandheld, (), {
    return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});
// A page that sets no Module.tantrumPage is passed over silently, here and in the next two calls.
EM_JS(void, pageStage, (int w, int h), {
    if (Module.tantrumPage) Module.tantrumPage.stage(w, h);
});
EM_JS(void, pageRunning, (), {
    if (Module.tantrumPage) Module.tantrumPage.running();
});
EM_JS(void, pageEnded, (int status), {
    if (Module.tantrumPage) Module.tantrumPage.ended(status);
});
// The text arrives as an address in the program's memory, so it must be decoded into a JavaScript
// string first.
EM_JS(void, pageError, (const char* line), { console.error(UTF8ToString(line)); });
// clang-format on

}  // namespace

Viewport viewport() {
    return {pageViewportWidth(), pageViewportHeight(), emscripten_get_device_pixel_ratio(),
            pageHandheld() != 0};
}

void announceStage(PixelSize stage) {
    pageStage(stage.w, stage.h);
}

void announceRunning() {
    pageRunning();
}

void announceEnded(int status) {
    pageEnded(status);
}

void consoleError(const std::string& line) {
    pageError(line.c_str());
}

bool pageHidden() {
    EmscriptenVisibilityChangeEvent status{};
    // When the status cannot be read, the page counts as visible.
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden;
}

}  // namespace platform::web
