#pragma once
// Which version of a part to draw: clothes, damage, face, or the skeleton.

namespace assetgen::prisoners {

/// The five faces of a head.
enum class Face { Calm, Worried, Surprised, Pain, Unconscious };

/// One look of a prisoner.
struct Look {
    bool dressed = true;
    /// 0 unhurt, 1 bruised, 2 battered.
    int damage = 0;
    Face face = Face::Calm;
    /// The electric flicker: bones on a glow instead of the prisoner.
    bool skeleton = false;
};

}  // namespace assetgen::prisoners
