#pragma once
// Where each machine carries its sign (its label, its dial, its lettering) on its resting
// frame: the generator paints the signs there, and the checks make sure that the control
// panel leaves them in sight where the machines rest in the dungeon. Self-contained, so
// that the game's tests can read it too.

namespace assetgen::signs {

/// A sign's rectangle on a machine's resting frame, in design pixels of the frame.
struct SignRect {
    double x, y, w, h;
};

/// The fire tank's label with the flame on it.
constexpr SignRect FIRE = {16, 300, 80, 48};
/// The skull on the gas tank's window: its centre and size.
constexpr double GAS_SKULL_X = 57, GAS_SKULL_Y = 400, GAS_SKULL_SIZE = 46;
constexpr SignRect GAS = {GAS_SKULL_X - GAS_SKULL_SIZE / 2, GAS_SKULL_Y - GAS_SKULL_SIZE / 2,
                          GAS_SKULL_SIZE, GAS_SKULL_SIZE};
/// The dial at the foot of the electric coil: its centre and radius.
constexpr double VOLT_DIAL_X = 56, VOLT_DIAL_Y = 458, VOLT_DIAL_R = 17;
constexpr SignRect VOLT = {VOLT_DIAL_X - VOLT_DIAL_R, VOLT_DIAL_Y - VOLT_DIAL_R, 2 * VOLT_DIAL_R,
                           2 * VOLT_DIAL_R};

/// The sock rack: it rises out of its crate, whose top is at SOCK_CRATE_TOP, by up to
/// SOCK_RISE_PX times a frame's rise, and rests at SOCK_REST_RISE. Its SOCKS board hangs
/// SOCK_SIGN_DROP below the middle of its line.
constexpr double SOCK_CRATE_TOP = 150, SOCK_RISE_PX = 128, SOCK_REST_RISE = 0.95;
constexpr double SOCK_SIGN_W = 138, SOCK_SIGN_H = 46, SOCK_SIGN_DROP = 16, SOCK_MIDDLE_X = 244;
constexpr SignRect SOCKS = {SOCK_MIDDLE_X - SOCK_SIGN_W / 2,
                            SOCK_CRATE_TOP - SOCK_RISE_PX* SOCK_REST_RISE + SOCK_SIGN_DROP,
                            SOCK_SIGN_W, SOCK_SIGN_H};

}  // namespace assetgen::signs
