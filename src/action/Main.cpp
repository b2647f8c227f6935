#include "action/Main.hpp"

#include "action/ApplicationFacade.hpp"
#include "action/model/AssetFiles.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

Main::Main() {
    addListener(platform::ev::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!started_)
            start();
    }).release();
}

void Main::start() {
    started_ = true;
    auto& hub = ApplicationFacade::getInstance();
    hub.setDebugLog(&stage()->runtime().log);
    hub.startup(this);
}

std::shared_ptr<Main> Main::boot(platform::Runtime& runtime) {
    AssetFiles(runtime.assetDir).check();
    auto entry = std::make_shared<Main>();
    runtime.stage.addChild(entry);
    return entry;
}

}  // namespace tantrum
