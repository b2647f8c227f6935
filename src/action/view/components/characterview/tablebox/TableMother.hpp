#pragma once
// The mother's preview table.

#include "action/view/components/characterview/tablebox/AbstractTable.hpp"

namespace tantrum {

/// The mother (prisoner 4) on the carousel.
using TableMother = PreviewTable<4>;

}  // namespace tantrum
