/*
 * Puts off building until the first ADDED_TO_STAGE event; the flag makes later additions do
 * nothing.
 */
#include "action/view/components/characterview/BuiltOnStage.hpp"

namespace tantrum {

BuiltOnStage::BuiltOnStage() {
    addListener(platform::ev::ADDED_TO_STAGE, [this](platform::Event&) {
        if (built_)
            return;
        built_ = true;
        construct();
    }).release();
}

}  // namespace tantrum
