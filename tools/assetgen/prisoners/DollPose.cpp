/*
 * Turns bend angles into the place of every body by walking from the torso outwards. A bend is in
 * degrees relative to the parent, so a turned part carries everything that hangs on it. hingeIn
 * finds a joint from the parent's place alone, which bentPose relies on while the pose is still
 * being filled.
 */
#include "prisoners/DollPose.hpp"

namespace assetgen::prisoners {

namespace {

size_t at(Part p) {
    return static_cast<size_t>(p);
}

}  // namespace

Pose restPose() {
    // With all bends zero, the walk gives back the centres of the plan.
    return bentPose(Bends{});
}

Pose bentPose(const Bends& bends) {
    Pose pose;
    pose[at(Part::Body)] = {planOf(Part::Body).centre, bends[at(Part::Body)]};
    // The enum lists every part after the part it hangs on, the torso aside.
    for (const PartPlan& p : bodyPlan()) {
        if (p.part == Part::Body)
            continue;
        const BodyPlace& pp = pose[at(p.parent)];
        const Point hinge = hingeIn(pose, p.part);
        // Angles add up along the chain: in the showcase pose the right upper arm is at 40, the
        // forearm at 40 - 60 = -20 and the hand at -20 + 35 = 15.
        const double angle = pp.angle + bends[at(p.part)];
        const Point arm = turned({p.centre.x - p.hinge.x, p.centre.y - p.hinge.y}, angle);
        pose[at(p.part)] = {{hinge.x + arm.x, hinge.y + arm.y}, angle};
    }
    return pose;
}

Point hingeIn(const Pose& pose, Part part) {
    const PartPlan& p = planOf(part);
    const PartPlan& parent = planOf(p.parent);
    const BodyPlace& pp = pose[at(p.parent)];
    const Point offset =
        turned({p.hinge.x - parent.centre.x, p.hinge.y - parent.centre.y}, pp.angle);
    return {pp.centre.x + offset.x, pp.centre.y + offset.y};
}

Bends showcaseBends() {
    // The torso is not set below, so it keeps the zero from this initialiser and stays upright.
    Bends b{};
    b[at(Part::Head)] = 28;
    b[at(Part::ArmTopL)] = -45;
    b[at(Part::ArmTopR)] = 40;
    b[at(Part::ArmBottomL)] = 70;
    b[at(Part::ArmBottomR)] = -60;
    b[at(Part::HandL)] = -40;
    b[at(Part::HandR)] = 35;
    b[at(Part::LegTopL)] = 45;
    b[at(Part::LegTopR)] = -50;
    b[at(Part::LegBottomL)] = -70;
    b[at(Part::LegBottomR)] = 65;
    b[at(Part::FootL)] = 50;
    b[at(Part::FootR)] = -45;
    return b;
}

}  // namespace assetgen::prisoners
