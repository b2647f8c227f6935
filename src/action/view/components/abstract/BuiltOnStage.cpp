/*
 * Routes the object's first addition to the stage to build and later ones to addedAgain.
 */
#include "action/view/components/abstract/BuiltOnStage.hpp"

namespace tantrum {

BuiltOnStage::BuiltOnStage() {
    addListener(platform::ev::ADDED_TO_STAGE, [this](platform::Event&) {
        if (built_) {
            addedAgain();
            return;
        }
        // Set before build, so an addition during the build cannot start a second one.
        built_ = true;
        build();
    }).release();
}

}  // namespace tantrum
