#pragma once
// Which part and look each atlas frame name stands for, in the atlases' own order.

#include <string>
#include <vector>

#include "prisoners/BodyPlan.hpp"
#include "prisoners/Look.hpp"

namespace assetgen::prisoners {

/// One frame of a sheet: its atlas name and what it shows.
struct FrameSpec {
    std::string name;
    Part part;
    Look look;
};

/// The 120 frames of a dungeon sheet, in the order of the game's name list.
std::vector<FrameSpec> dungeonFrames();
/// The 15 frames of a preview sheet, in the order of the game's name list.
std::vector<FrameSpec> previewFrames();

}  // namespace assetgen::prisoners
