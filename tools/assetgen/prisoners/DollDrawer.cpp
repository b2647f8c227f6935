/*
 * Assembles a doll by copying frames from a sheet onto the bodies of a pose. Both drawing methods
 * turn doll units into pixels through toPixels, which pins the torso's rest centre to the given
 * origin. draw places the pictures in stacking order, and drawShapes outlines the bodies and marks
 * the hinges, so it has to run after draw to stay visible. The drawer keeps a reference to the
 * sheet, which must outlive it.
 */
#include "prisoners/DollDrawer.hpp"

#include <cmath>
#include <stdexcept>

#include "prisoners/PartCanvas.hpp"

namespace assetgen::prisoners {

namespace {
constexpr double SHAPE_LINE = 1.5;
}

DollDrawer::DollDrawer(const GeneratedBitmap& sheet, double unit,
                       const std::array<Part, PART_COUNT>& stacking)
    : sheet_(sheet), unit_(unit), stacking_(stacking) {}

Point DollDrawer::toPixels(Point origin, Point units) const {
    const Point torso = planOf(Part::Body).centre;
    // At 20 pixels a unit with the origin at (100, 100), the point (5.9, 4.7) lies (0.9, -0.8)
    // from the torso and lands on (118, 84).
    return {origin.x + (units.x - torso.x) * unit_, origin.y + (units.y - torso.y) * unit_};
}

void DollDrawer::draw(cairo_t* cr, Point origin, const Pose& pose,
                      const FrameChoice& frames) const {
    for (Part part : stacking_) {
        const std::string name = frames(part);
        const tantrum::AtlasFrame* f = tantrum::findFrame(*sheet_.atlas, name);
        if (!f)
            throw std::runtime_error("the sheet has no frame " + name);
        const BodyPlace& place = pose[static_cast<size_t>(part)];
        const Point at = toPixels(origin, place.centre);
        // This shift is in pixels and does not scale with the unit. It is applied after the
        // rotation, so it follows the torso's own axis when the torso is turned.
        const double drop = part == Part::Body ? TORSO_DROP_PX : 0;
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        // Moving to the body's centre, turning, then stepping back by half the frame makes the
        // picture turn about its middle; another order would swing it away from the body.
        cairo_rotate(cr, (place.angle + planOf(part).pictureAngle) * M_PI / 180.0);
        cairo_translate(cr, -f->w / 2.0, -f->h / 2.0 + drop);
        // Set after the transforms, because cairo fixes a source in the coordinates current at
        // this call.
        cairo_set_source_surface(cr, sheet_.surface.surface(), -f->x, -f->y);
        cairo_rectangle(cr, 0, 0, f->w, f->h);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void DollDrawer::drawShapes(cairo_t* cr, Point origin, const Pose& pose) const {
    cairo_save(cr);
    cairo_set_line_width(cr, SHAPE_LINE);
    for (const PartPlan& p : bodyPlan()) {
        const BodyPlace& place = pose[static_cast<size_t>(p.part)];
        const Point at = toPixels(origin, place.centre);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        // Uses shapeAngle rather than pictureAngle, so a hand's box is tilted by 30 degrees while
        // its picture stays upright.
        cairo_rotate(cr, (place.angle + p.shapeAngle) * M_PI / 180.0);
        cairo_new_path(cr);
        if (p.kind == Kind::Head)
            cairo_arc(cr, 0, 0, p.halfExtents.x * unit_, 0, 2 * M_PI);
        else
            cairo_rectangle(cr, -p.halfExtents.x * unit_, -p.halfExtents.y * unit_,
                            2 * p.halfExtents.x * unit_, 2 * p.halfExtents.y * unit_);
        cairo_set_source_rgba(cr, 0.2, 1, 1, 0.9);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // A second pass, so that no outline covers a hinge dot.
    for (const PartPlan& p : bodyPlan()) {
        // The torso is its own parent, so its hinge is no joint.
        if (p.part == Part::Body)
            continue;
        const Point px = toPixels(origin, hingeIn(pose, p.part));
        cairo_new_path(cr);
        cairo_arc(cr, px.x, px.y, 3, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.9, 0.1, 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::prisoners
