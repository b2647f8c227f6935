#pragma once
// The teacher's preview table.

#include "action/view/components/characterview/tablebox/AbstractTable.hpp"

namespace tantrum {

/// The teacher (prisoner 1) on the carousel.
using TableTeacher = PreviewTable<1>;

}  // namespace tantrum
