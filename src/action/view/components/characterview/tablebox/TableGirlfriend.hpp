#pragma once
// The girlfriend's preview table.

#include "action/view/components/characterview/tablebox/AbstractTable.hpp"

namespace tantrum {

/// The girlfriend (prisoner 2) on the carousel.
using TableGirlfriend = PreviewTable<2>;

}  // namespace tantrum
