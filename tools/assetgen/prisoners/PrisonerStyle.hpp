#pragma once
// What makes one prisoner look like themself: colours and the kinds of hair, face and
// clothes. The painters draw every prisoner from one of these.

#include <string_view>

#include "common/Colour.hpp"

namespace assetgen::prisoners {

enum class Hair { Receding, Bun, Long, Messy, Curls };
enum class FacialHair { None, Moustache, Stubble };
enum class Earrings { None, Hoops, Pearls };
/// The garment on the upper body.
enum class Top { Suit, Cardigan, Dress, TShirt, ApronDress };
enum class Sleeves { Long, Short, Straps };
/// What covers the legs below the top.
enum class Legwear { Trousers, Jeans, Bare, Tights };
enum class Shoes { Oxfords, Loafers, Pumps, Sneakers, Slippers };
enum class Underwear { Boxers, BraAndBriefs };
/// The print on an undergarment or dress.
enum class Print { None, Hearts, Stripes, Dots, Flowers };

/// The colours of one prisoner.
struct Palette {
    Colour skin;
    Colour hair;
    Colour iris;
    Colour lips;
    /// Jacket, cardigan, dress or T-shirt.
    Colour top;
    /// Shirt, blouse, T-shirt print or apron.
    Colour topInner;
    /// Tie, print, trims.
    Colour accent;
    /// Trousers, jeans or tights.
    Colour bottom;
    /// Socks between trouser hems and shoes.
    Colour socks;
    Colour shoes;
    /// Laces, soles, pompoms.
    Colour shoeTrim;
    Colour underwear;
    Colour underwearTrim;
};

/// One prisoner's look.
struct PrisonerStyle {
    Palette colours;
    Hair hair;
    /// How far long hair falls below the head's centre, in units (0 for short hair).
    double hairLength;
    FacialHair facialHair;
    bool glasses;
    bool lashes;
    Earrings earrings;
    bool paintedNails;
    bool weddingRing;
    /// 0 slim ... 1 round belly.
    double belly;
    /// Nose radius in units.
    double nose;
    Top top;
    Sleeves sleeves;
    /// Where a skirt ends below the torso's centre, in units; 0 without a skirt.
    double skirtLength;
    Print topPrint;
    Legwear legwear;
    Shoes shoes;
    Underwear underwear;
    Print underwearPrint;
};

}  // namespace assetgen::prisoners
