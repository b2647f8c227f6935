#pragma once
// What sets one rag doll apart from another built on the same body plan: where it stands,
// how large it is, how far its wrists turn, which of its limbs collide and how its
// pictures are stacked.

#include <box2d/box2d.h>

#include <array>

#include "action/view/components/gameview/actors/ActorBlueprint.hpp"

namespace tantrum {

/// A hinge's travel in degrees, on (angle of the second body - angle of the first).
struct HingeLimits {
    double lower, upper;
};

/// The parameters of one rag doll. Design coordinates are the body plan's (ActorBlueprint);
/// the design point (designX, designY) lands on the world point `origin`, and one design
/// unit is `unit` metres. Bodies, anchors, shackle travel and materials scale with `unit`.
struct RagDollBlueprint {
    /// The world point, in metres, on which the design point (designX, designY) lands.
    b2Vec2 origin{0.0f, 0.0f};
    double designX = 0;
    double designY = 0;
    /// Metres per design unit.
    double unit = 1;
    /// Limits of the hand at the screen's right on its lower arm, and of the left one.
    HingeLimits rightWrist{0, 0};
    HingeLimits leftWrist{0, 0};
    /// Collision mask of the twelve limbs (not head and torso); 0xFFFF collides with all.
    uint16 limbMask = 0xFFFF;
    /// The sprites back to front.
    std::array<ActorPart, ACTOR_PART_COUNT> stacking = SPRITE_STACKING;

    /// The dungeon prisoner at construction scale `scale`: 1.5 x scale metres per unit,
    /// the design point (5.04, 6.8) on `stageCentre` (metres), wrists -60..20 and 20..60,
    /// every limb colliding, SPRITE_STACKING.
    static RagDollBlueprint dungeon(const b2Vec2& stageCentre, double scale);
    /// The preview table's doll at doll scale `scale`: `scale` metres per unit, the design
    /// point (5, 5.6) on the world origin (the table's centre), wrists -60..0 and 0..60,
    /// limbs with mask 4, PREVIEW_SPRITE_STACKING.
    static RagDollBlueprint preview(double scale);
};

/// The dungeon doll: metres per design unit per unit of construction scale.
inline constexpr double DUNGEON_UNIT_PER_SCALE = 1.5;
/// The design point on the stage centre.
inline constexpr double DUNGEON_DESIGN_X = 5.04;
inline constexpr double DUNGEON_DESIGN_Y = 6.8;
inline constexpr HingeLimits DUNGEON_RIGHT_WRIST{-60, 20};
inline constexpr HingeLimits DUNGEON_LEFT_WRIST{20, 60};

/// The preview doll: the design point on the table's centre, the wrists, the limbs' mask.
inline constexpr double PREVIEW_DESIGN_X = 5.0;
inline constexpr double PREVIEW_DESIGN_Y = 5.6;
inline constexpr HingeLimits PREVIEW_RIGHT_WRIST{-60, 0};
inline constexpr HingeLimits PREVIEW_LEFT_WRIST{0, 60};
inline constexpr uint16 PREVIEW_LIMB_MASK = 4;
/// The preview's sprites back to front.
inline constexpr std::array<ActorPart, ACTOR_PART_COUNT> PREVIEW_SPRITE_STACKING = {
    ActorPart::ARM_L_BODY_B, ActorPart::ARM_R_BODY_B, ActorPart::ARM_L_BODY_F,
    ActorPart::ARM_R_BODY_F, ActorPart::ARM_L_BODY_T, ActorPart::ARM_R_BODY_T,
    ActorPart::LEG_L_BODY_T, ActorPart::LEG_R_BODY_T, ActorPart::LEG_L_BODY_F,
    ActorPart::LEG_R_BODY_F, ActorPart::LEG_L_BODY_B, ActorPart::LEG_R_BODY_B,
    ActorPart::ACTOR_BODY,   ActorPart::HEAD_BODY,
};

inline RagDollBlueprint RagDollBlueprint::dungeon(const b2Vec2& stageCentre, double scale) {
    RagDollBlueprint b;
    b.origin = stageCentre;
    b.designX = DUNGEON_DESIGN_X;
    b.designY = DUNGEON_DESIGN_Y;
    b.unit = DUNGEON_UNIT_PER_SCALE * scale;
    b.rightWrist = DUNGEON_RIGHT_WRIST;
    b.leftWrist = DUNGEON_LEFT_WRIST;
    return b;
}

inline RagDollBlueprint RagDollBlueprint::preview(double scale) {
    RagDollBlueprint b;
    b.designX = PREVIEW_DESIGN_X;
    b.designY = PREVIEW_DESIGN_Y;
    b.unit = scale;
    b.rightWrist = PREVIEW_RIGHT_WRIST;
    b.leftWrist = PREVIEW_LEFT_WRIST;
    b.limbMask = PREVIEW_LIMB_MASK;
    b.stacking = PREVIEW_SPRITE_STACKING;
    return b;
}

}  // namespace tantrum
