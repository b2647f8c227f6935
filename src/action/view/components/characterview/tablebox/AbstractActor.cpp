#include "action/view/components/characterview/tablebox/AbstractActor.hpp"

#include "action/view/components/gameview/Engine.hpp"

namespace tantrum::preview {

struct AbstractActor::Impl {};

AbstractActor::AbstractActor(platform::DisplayObjectContainer&, Engine&, Pictures, double)
    : impl_(std::make_unique<Impl>()) {}

AbstractActor::~AbstractActor() = default;

void AbstractActor::update() {}

void AbstractActor::pressActor(bool) {}

b2Body* AbstractActor::body() const {
    return nullptr;
}

}  // namespace tantrum::preview
