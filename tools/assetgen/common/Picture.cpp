/*
 * Wraps a painter in a bitmap generator, so the surface is created only when that generator runs.
 */
#include "common/Picture.hpp"

namespace assetgen {

PictureRegistration::PictureRegistration(const std::string& identity, int w, int h, Painter paint) {
    registerBitmap(identity, [=] {
        Surface s(w, h);
        paint(s.cr());
        return GeneratedBitmap{std::move(s), std::nullopt};
    });
}

}  // namespace assetgen
