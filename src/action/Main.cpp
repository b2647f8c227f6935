/*
 * Checks the assets and loads the atlases before the entry object joins the stage, where build
 * starts the hub.
 */
#include "action/Main.hpp"

#include "action/ApplicationFacade.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasCatalogue.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

Main::Main(std::shared_ptr<const AtlasLibrary> atlases) : atlases_(std::move(atlases)) {}

void Main::build() {
    auto& hub = ApplicationFacade::getInstance();
    // Set before startup, or the STARTUP notification itself would go unlogged.
    hub.setDebugLog(&stage()->runtime().log);
    hub.startup(this);
}

std::shared_ptr<Main> Main::boot(platform::Runtime& runtime) {
    const AssetFiles files(runtime.assetDir);
    files.check();
    auto entry =
        std::make_shared<Main>(std::make_shared<const AtlasLibrary>(AtlasCatalogue::load(files)));
    // The entry must already hold its atlases, because StartupCommand reads them during startup.
    runtime.stage.addChild(entry);
    return entry;
}

}  // namespace tantrum
