/*
 * Applies the stage settings in the constructor, so creating the service is enough to configure
 * the stage.
 */
#include "action/model/ResizeProxy.hpp"

#include "platform/display/Stage.hpp"

namespace tantrum {

ResizeProxy::ResizeProxy(platform::Stage& stage) : Proxy(NAME), stage_(stage) {
    stage_.setQuality(platform::StageQuality::Low);
    stage_.setNoScale(true);
    stage_.setAlignTopLeft(true);
}

}  // namespace tantrum
