#pragma once
// The boyfriend's preview table.

#include "action/view/components/characterview/tablebox/AbstractTable.hpp"

namespace tantrum {

/// The boyfriend (prisoner 3) on the carousel.
using TableBoyfriend = PreviewTable<3>;

}  // namespace tantrum
