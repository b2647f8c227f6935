#pragma once
// The game's machine sheet of a bitmap identity, for the machines and their review sheet.

#include <stdexcept>
#include <string>
#include <string_view>

#include "action/view/components/gameview/effects/MechanismFrames.hpp"

namespace assetgen {

/// The machine sheet whose bitmap identity is `id`; throws std::logic_error for another
/// identity.
inline const tantrum::MechanismSheet& machineSheet(std::string_view id) {
    for (const auto& m : tantrum::MECHANISM_SHEETS)
        if (m.sheet == id)
            return m;
    throw std::logic_error("no machine sheet " + std::string(id));
}

}  // namespace assetgen
