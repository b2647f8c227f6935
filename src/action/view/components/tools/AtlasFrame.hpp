#pragma once
// The atlas record is one of the model's records; screens include it from here as well.

#include "action/model/vo/AtlasFrame.hpp"
