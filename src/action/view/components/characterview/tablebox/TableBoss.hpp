#pragma once
// The boss's preview table.

#include "action/view/components/characterview/tablebox/AbstractTable.hpp"

namespace tantrum {

/// The boss (prisoner 0) on the carousel.
using TableBoss = PreviewTable<0>;

}  // namespace tantrum
