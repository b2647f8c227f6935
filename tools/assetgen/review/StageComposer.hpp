#pragma once
// Composes finished bitmaps on an 800 x 1280 stage at the places the game gives them, for
// the layout review sheets. Bitmaps missing from the run are skipped.

#include <string>

#include "action/model/vo/AtlasFrame.hpp"
#include "common/Paths.hpp"
#include "common/Registry.hpp"

namespace assetgen {

/// One stage picture being composed.
class StageComposer {
  public:
    static constexpr int STAGE_W = 800, STAGE_H = 1280;

    /// A stage filled with dark grey, drawing from `set`.
    explicit StageComposer(const BitmapSet& set);

    /// The bitmap of `id`, or nullptr when the run did not draw it.
    const GeneratedBitmap* bitmap(const std::string& id) const;
    /// Width and height of `id` (0 when absent).
    int width(const std::string& id) const;
    int height(const std::string& id) const;
    /// A wide background cut to the stage width: its centre column on the stage's.
    void background(const std::string& id, double y = 0);
    /// `id` with its top-left corner at (x, y).
    void place(const std::string& id, double x, double y, double alpha = 1);
    /// `id` stretched over the rectangle.
    void stretch(const std::string& id, double x, double y, double w, double h);
    /// The atlas frame `f` of sheet `id`, its top-left at (x, y), scaled by `scale` about that
    /// corner; `mirror` flips it to extend leftwards from x.
    void frame(const std::string& id, const tantrum::AtlasFrame& f, double x, double y,
               double scale = 1, bool mirror = false);
    /// The frame named `name` from the atlas the run drew for `id`.
    void namedFrame(const std::string& id, const std::string& name, double x, double y);
    /// The atlas frame `name` of `id`, its centre on (cx, cy), turned by `degrees`.
    void turnedFrame(const std::string& id, const std::string& name, double cx, double cy,
                     double degrees);
    /// `id` turned by `degrees` about its point (px, py), which lands on (x, y).
    void turned(const std::string& id, double px, double py, double x, double y, double degrees);
    /// A thin marker line across the stage at height y (review guides).
    void guide(double y, double r, double g, double b);
    /// A thin marker rectangle.
    void box(double x, double y, double w, double h, double r, double g, double b);

    Surface& surface() { return stage_; }

  private:
    /// `s` scaled by (sx, sy) and turned by `degrees` about its point (px, py), which lands on
    /// (x, y).
    void drawTransformed(const Surface& s, double x, double y, double sx, double sy, double degrees,
                         double px, double py);
    void drawRegion(const Surface& s, double sx, double sy, double sw, double sh, double x,
                    double y, double scale, bool mirror);
    /// A 2 px dashed line along `path` in (r, g, b, alpha).
    void dashed(const Path& path, double r, double g, double b, double alpha, double dash,
                double space);

    const BitmapSet& set_;
    Surface stage_;
};

/// Puts several stages side by side with a gap.
Surface sideBySide(std::initializer_list<Surface*> stages);

}  // namespace assetgen
