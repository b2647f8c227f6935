/*
 * Constructing one hands registerBitmap two painters that hold their own copies of the size and
 * body, so they stay usable after the constructor's arguments are gone.
 */
#include "ui/ButtonRegistration.hpp"

#include "common/Registry.hpp"

namespace assetgen {

ButtonRegistration::ButtonRegistration(const std::string& restingId, const std::string& pressedId,
                                       int w, int h, ButtonBody body) {
    registerBitmap(restingId, [=] {
        return GeneratedBitmap{ButtonFace(w, h).resting(body), std::nullopt};
    });
    registerBitmap(pressedId, [=] {
        return GeneratedBitmap{ButtonFace(w, h).pressed(body), std::nullopt};
    });
}

}  // namespace assetgen
