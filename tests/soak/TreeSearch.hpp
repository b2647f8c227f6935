#pragma once
// Finds display objects by class name, so the soak's tests reach a screen's widgets the way
// a player sees them, without knowing the screens' own types.

#include <string>
#include <vector>

#include "ScreenTour.hpp"
#include "platform/display/DisplayObject.hpp"

namespace tantrum::soak {

/// Every object under `root` (itself included) whose class is `name`, in tree order.
std::vector<platform::DisplayObject*> findAll(platform::DisplayObject& root,
                                              const std::string& name);
/// The first of them, or nullptr.
platform::DisplayObject* findFirst(platform::DisplayObject& root, const std::string& name);

}  // namespace tantrum::soak
