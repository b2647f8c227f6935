#include "action/controller/StartupCommand.hpp"

#include <stdexcept>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/model/BitmapProxy.hpp"
#include "action/model/ResizeProxy.hpp"
#include "action/model/SoundProxy.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/ApplicationMediator.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

void StartupCommand::run(const Notification& note) {
    auto* entry = dynamic_cast<platform::DisplayObjectContainer*>(platform::asObject(note.body));
    platform::Stage* stage = entry ? entry->stage() : nullptr;
    if (!stage)
        throw std::logic_error("the game starts from an entry object on the stage");
    auto& hub = ApplicationFacade::getInstance();
    // The artwork starts to be prepared before the other services take their time to
    // start, so that the splash's pixels are ready the sooner.
    const auto* main = dynamic_cast<const Main*>(entry);
    auto bitmaps = std::make_shared<BitmapProxy>(*stage, main ? main->atlases() : nullptr);
    bitmaps->prepareAhead();
    hub.registerModel(std::make_shared<SoundProxy>(*stage));
    hub.registerModel(std::make_shared<SqlProxy>(*stage));
    hub.registerModel(std::make_shared<ResizeProxy>(*stage));
    hub.registerModel(std::move(bitmaps));
    hub.registerController(std::make_shared<ApplicationMediator>(entry));
}

}  // namespace tantrum
