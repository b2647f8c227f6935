#pragma once
// The rag doll as data: its fourteen bodies, thirteen hinges, four anchors and shackles,
// the sprites' stacking and the parts a death tears off. Positions and sizes are in
// prisoner units (design coordinates), angles in degrees.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tantrum {

/// The fourteen bodies, in the order they are made. L and R name the screen side, except
/// for the hands: ARM_L_BODY_F hangs on the right, ARM_R_BODY_F on the left.
enum class ActorPart : std::size_t {
    HEAD_BODY,
    ACTOR_BODY,
    ARM_L_BODY_T,
    ARM_R_BODY_T,
    ARM_L_BODY_B,
    ARM_R_BODY_B,
    ARM_L_BODY_F,
    ARM_R_BODY_F,
    LEG_L_BODY_T,
    LEG_R_BODY_T,
    LEG_L_BODY_B,
    LEG_R_BODY_B,
    LEG_L_BODY_F,
    LEG_R_BODY_F,
};
inline constexpr std::size_t ACTOR_PART_COUNT = 14;

/// The four fixed anchors, in the order they are made; as with the hands, L marks the
/// screen's right side.
enum class ActorAnchor : std::size_t { SOLID_TL, SOLID_BL, SOLID_TR, SOLID_BR };
inline constexpr std::size_t ACTOR_ANCHOR_COUNT = 4;

/// One body: its shape (a circle of radius halfWidth, or a box of half extents turned by
/// shapeAngle inside the body), its centre, its picture's frame suffix and the rotation
/// added to the body angle when the picture is placed.
struct BodyBlueprint {
    bool circle;
    double x, y;
    double shapeAngle;
    double halfWidth, halfHeight;
    std::string_view suffix;
    double spriteRotation;
};

/// One hinge: bodyA, bodyB, the anchor as an offset from a body's centre, and the limits
/// on (angle of B - angle of A) when limited.
struct HingeBlueprint {
    ActorPart bodyA, bodyB, anchorBody;
    double dx, dy;
    bool limited;
    double lower, upper;
};

struct AnchorBlueprint {
    double x, y;
};

/// One shackle: a lower limb sliding along its own axis through an anchor.
struct ShackleBlueprint {
    ActorPart limb;
    ActorAnchor anchor;
};

/// A part a death can tear off, by kill part number, and the anchor that goes with it.
struct KillBlueprint {
    ActorPart part;
    std::optional<ActorAnchor> anchor;
};

/// Indexed by ActorPart.
inline constexpr std::array<BodyBlueprint, ACTOR_PART_COUNT> BODY_BLUEPRINTS = {{
    {true, 5.0, 3.75, 0, 0.8, 0.8, "Head", 0},
    {false, 5.0, 5.5, 0, 0.65, 0.95, "Body", 0},
    {false, 4.1, 4.7, -60, 0.3, 0.5, "ArmTopL", -60},
    {false, 5.9, 4.7, 60, 0.3, 0.5, "ArmTopR", 60},
    {false, 3.4, 3.9, -30, 0.3, 0.7, "ArmBottomL", -30},
    {false, 6.6, 3.9, 30, 0.3, 0.7, "ArmBottomR", 30},
    {false, 6.9, 3.1, 30, 0.2, 0.2, "HandR", 0},
    {false, 3.1, 3.1, 30, 0.2, 0.2, "HandL", 0},
    {false, 4.4, 6.8, 30, 0.3, 0.5, "LegTopL", 30},
    {false, 5.6, 6.8, -30, 0.3, 0.5, "LegTopR", -30},
    {false, 3.85, 7.75, 30, 0.3, 0.7, "LegBottomL", 30},
    {false, 6.15, 7.75, -30, 0.3, 0.7, "LegBottomR", -30},
    {false, 3.5, 8.6, 0, 0.2, 0.3, "FootL", 0},
    {false, 6.5, 8.6, 0, 0.2, 0.3, "FootR", 0},
}};

inline constexpr std::size_t ACTOR_HINGE_COUNT = 13;
/// The two wrists among the hinges: the hand at the screen's right on the right lower arm,
/// and the one at the left on the left lower arm. Their limits come from the doll's
/// blueprint (the dungeon's and the preview's differ); the table holds zeros there.
inline constexpr std::size_t RIGHT_WRIST_HINGE = 5;
inline constexpr std::size_t LEFT_WRIST_HINGE = 6;

/// In the order they are made.
inline constexpr std::array<HingeBlueprint, ACTOR_HINGE_COUNT> HINGE_BLUEPRINTS = {{
    {ActorPart::HEAD_BODY, ActorPart::ACTOR_BODY, ActorPart::ACTOR_BODY, 0, -0.9, true, -40, 40},
    {ActorPart::ACTOR_BODY, ActorPart::ARM_L_BODY_T, ActorPart::ACTOR_BODY, -0.6, -0.6, true, -90,
     0},
    {ActorPart::ACTOR_BODY, ActorPart::ARM_R_BODY_T, ActorPart::ACTOR_BODY, 0.6, -0.6, true, 0, 90},
    {ActorPart::ARM_L_BODY_T, ActorPart::ARM_L_BODY_B, ActorPart::ARM_L_BODY_T, -0.35, -0.2, false,
     0, 0},
    {ActorPart::ARM_R_BODY_T, ActorPart::ARM_R_BODY_B, ActorPart::ARM_R_BODY_T, 0.35, -0.2, false,
     0, 0},
    {ActorPart::ARM_L_BODY_F, ActorPart::ARM_R_BODY_B, ActorPart::ARM_L_BODY_F, 0, 0.2, true, 0, 0},
    {ActorPart::ARM_R_BODY_F, ActorPart::ARM_L_BODY_B, ActorPart::ARM_R_BODY_F, 0, 0.2, true, 0, 0},
    {ActorPart::ACTOR_BODY, ActorPart::LEG_L_BODY_T, ActorPart::ACTOR_BODY, -0.4, 0.8, true, -50,
     60},
    {ActorPart::ACTOR_BODY, ActorPart::LEG_R_BODY_T, ActorPart::ACTOR_BODY, 0.4, 0.8, true, -60,
     50},
    {ActorPart::LEG_L_BODY_T, ActorPart::LEG_L_BODY_B, ActorPart::LEG_L_BODY_B, 0.3, -0.6, false, 0,
     0},
    {ActorPart::LEG_R_BODY_T, ActorPart::LEG_R_BODY_B, ActorPart::LEG_R_BODY_B, -0.3, -0.6, false,
     0, 0},
    {ActorPart::LEG_L_BODY_B, ActorPart::LEG_L_BODY_F, ActorPart::LEG_L_BODY_F, 0, -0.2, true, -60,
     60},
    {ActorPart::LEG_R_BODY_B, ActorPart::LEG_R_BODY_F, ActorPart::LEG_R_BODY_F, 0, -0.2, true, -60,
     60},
}};

/// Indexed by ActorAnchor.
inline constexpr std::array<AnchorBlueprint, ACTOR_ANCHOR_COUNT> ANCHOR_BLUEPRINTS = {{
    {7.0, 3.4},
    {6.5, 8.5},
    {3.0, 3.4},
    {3.5, 8.5},
}};

/// In the order they are made.
inline constexpr std::array<ShackleBlueprint, ACTOR_ANCHOR_COUNT> SHACKLE_BLUEPRINTS = {{
    {ActorPart::ARM_L_BODY_B, ActorAnchor::SOLID_TR},
    {ActorPart::ARM_R_BODY_B, ActorAnchor::SOLID_TL},
    {ActorPart::LEG_L_BODY_B, ActorAnchor::SOLID_BR},
    {ActorPart::LEG_R_BODY_B, ActorAnchor::SOLID_BL},
}};

/// The dungeon's sprites back to front.
inline constexpr std::array<ActorPart, ACTOR_PART_COUNT> SPRITE_STACKING = {
    ActorPart::ARM_L_BODY_T, ActorPart::ARM_R_BODY_T, ActorPart::LEG_L_BODY_T,
    ActorPart::LEG_R_BODY_T, ActorPart::ARM_L_BODY_F, ActorPart::ARM_R_BODY_F,
    ActorPart::LEG_L_BODY_F, ActorPart::LEG_R_BODY_F, ActorPart::LEG_L_BODY_B,
    ActorPart::LEG_R_BODY_B, ActorPart::ARM_L_BODY_B, ActorPart::ARM_R_BODY_B,
    ActorPart::ACTOR_BODY,   ActorPart::HEAD_BODY,
};

/// Indexed by kill part number (0 to 9, shared with the blood layer). Hands and feet have
/// no number.
inline constexpr std::array<KillBlueprint, 10> KILL_BLUEPRINTS = {{
    {ActorPart::HEAD_BODY, std::nullopt},
    {ActorPart::ACTOR_BODY, std::nullopt},
    {ActorPart::ARM_L_BODY_B, ActorAnchor::SOLID_TR},
    {ActorPart::ARM_L_BODY_T, ActorAnchor::SOLID_TR},
    {ActorPart::LEG_L_BODY_T, std::nullopt},
    {ActorPart::LEG_L_BODY_B, std::nullopt},
    {ActorPart::ARM_R_BODY_B, ActorAnchor::SOLID_TL},
    {ActorPart::ARM_R_BODY_T, ActorAnchor::SOLID_TL},
    {ActorPart::LEG_R_BODY_T, std::nullopt},
    {ActorPart::LEG_R_BODY_B, std::nullopt},
}};

}  // namespace tantrum
