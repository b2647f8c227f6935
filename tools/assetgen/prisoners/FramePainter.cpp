/*
 * Sets up a canvas for one part and hands it to the painter for that kind of part. The context is
 * moved to the part's origin and then scaled, so painters work in units around the centre and need
 * not know the sheet's size.
 */
#include "prisoners/FramePainter.hpp"

#include "prisoners/ExtremityPainter.hpp"
#include "prisoners/HeadPainter.hpp"
#include "prisoners/LimbPainter.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/SkeletonPainter.hpp"
#include "prisoners/TorsoPainter.hpp"

namespace assetgen::prisoners {

FramePainter::FramePainter(const PrisonerStyle& style, const SheetScale& scale)
    : style_(style), scale_(scale) {}

Surface FramePainter::paint(Part part, const Look& look) const {
    const CanvasSize canvas = canvasOf(part, style_, scale_);
    Surface surface(canvas.w, canvas.h);
    cairo_t* cr = surface.cr();
    cairo_save(cr);
    cairo_translate(cr, canvas.origin.x, canvas.origin.y);
    cairo_scale(cr, scale_.unit, scale_.unit);
    const PartPlan& plan = planOf(part);
    // Flips about the part's own origin, since the shift to it came before.
    if (plan.side == Side::Left)
        cairo_scale(cr, -1, 1);
    // The pen works in units, so the pixel width is divided by the scale: 3 px at 60 px per unit
    // would give 0.05, which the context scales back to 3 px.
    Pen pen(cr, scale_.outlinePx / scale_.unit);
    if (look.skeleton) {
        SkeletonPainter(pen, style_).paint(plan.kind);
    } else {
        switch (plan.kind) {
            case Kind::Head:
                HeadPainter(pen, style_, look).paint();
                break;
            case Kind::Body:
                TorsoPainter(pen, style_, look).paint();
                break;
            case Kind::Hand:
                ExtremityPainter(pen, style_, look).paintHand(plan.side);
                break;
            case Kind::Foot:
                ExtremityPainter(pen, style_, look).paintFoot(plan.side);
                break;
            default:
                LimbPainter(pen, style_, look).paint(plan.kind, plan.side);
        }
    }
    cairo_restore(cr);
    cairo_surface_flush(surface.surface());
    return surface;
}

}  // namespace assetgen::prisoners
