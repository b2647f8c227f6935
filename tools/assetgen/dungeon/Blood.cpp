// The six cartoon blood splashes a death leaves where the torn-off parts hung: a red splat
// with a darker shade, glints, droplets and a few runs dripping down.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Ink.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

// The painter seeds its random source from the identity at each run, so the splat repeats exactly.
// Its shape depends on the order of the draws: adding or moving one changes everything drawn after
// it.
Painter splash(std::string identity, int w, int h) {
    return [=](cairo_t* cr) {
        Random random(identity);
        const Ink ink(cr);
        // The centre sits above the middle to leave room for the runs. At 250 x 250 it is (125,
        // 110) with r = 67.5.
        const double cx = w / 2.0, cy = h * 0.44, r = std::min(w, h) * 0.27;
        for (int k = 0; k < 3; ++k) {
            const double x = cx + random.range(-0.5, 0.5) * r * 1.4;
            // At 250 x 250 the free length is 250 - 110 - 40.5 - 14 = 85.5, so the longest run
            // ends 14 px above the bottom.
            const double len = random.range(0.5, 1.0) * (h - cy - r * 0.6 - 14);
            const Path run = paths::smoothClosed({{x - 9, cy},
                                                  {x + 9, cy},
                                                  {x + 7, cy + r * 0.6 + len * 0.8},
                                                  {x, cy + r * 0.6 + len},
                                                  {x - 7, cy + r * 0.6 + len * 0.8}});
            ink.fill(run, palette::BLOOD);
        }
        // Painted after the runs, so it covers their upper ends.
        const Path main = paths::splash(random, cx, cy, r, 9);
        ink.tint(main, palette::BLOOD);
        ink.shade(main, 0.6, 0.45);
        ink.edge(main);
        ink.tint(paths::splash(random, cx + r * 0.1, cy + r * 0.1, r * 0.45, 7),
                 palette::BLOOD_DARK.withAlpha(0.6));
        for (int k = 0; k < 8; ++k) {
            const double a = random.range(0, 6.283), d = r * random.range(1.55, 1.95);
            const double dr = random.range(4, 10);
            // A droplet can be thrown past the picture, as 1.95 r is 131.6 from a centre at 125.
            // The clamp keeps its rim 4 px inside.
            const double x = std::clamp(cx + d * std::cos(a), dr + 4, w - dr - 4);
            const double y = std::clamp(cy + d * std::sin(a), dr + 4, h - dr - 4);
            ink.fill(paths::circle(x, y, dr), palette::BLOOD);
        }
        ink.tint(paths::ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.12),
                 palette::BLOOD_LIGHT.withAlpha(0.9));
        ink.tint(paths::circle(cx - r * 0.05, cy - r * 0.5, r * 0.06),
                 palette::WHITE.withAlpha(0.8));
    };
}

// The identity serves both as the registered name and as the splat's seed.
struct SplashRegistration {
    SplashRegistration(const std::string& identity, int w, int h)
        : registration(identity, w, h, splash(identity, w, h)) {}
    PictureRegistration registration;
};

const SplashRegistration HEAD("BloodHE", 230, 210);
const SplashRegistration TORSO("BloodST", 250, 250);
// Left and right share a size but not a seed, so their splats differ.
const SplashRegistration ARM_LEFT("BloodHL", 200, 190);
const SplashRegistration ARM_RIGHT("BloodHR", 200, 190);
const SplashRegistration LEG_LEFT("BloodLL", 190, 210);
const SplashRegistration LEG_RIGHT("BloodLR", 190, 210);

}  // namespace
}  // namespace assetgen
