#pragma once
// The five prisoners: their sheets and their looks.

#include <array>
#include <string_view>

#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// One prisoner: the identities of its two sheets and its look.
struct Prisoner {
    std::string_view dungeonSheet;
    std::string_view previewSheet;
    PrisonerStyle style;
};

/// The five prisoners by prisoner index (0 boss, 1 teacher, 2 girlfriend, 3 boyfriend,
/// 4 mother).
const std::array<Prisoner, 5>& prisoners();

}  // namespace assetgen::prisoners
