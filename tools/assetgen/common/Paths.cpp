#include "common/Paths.hpp"

#include <cmath>
#include <utility>

#include "common/Random.hpp"

namespace assetgen::paths {

namespace {
constexpr double TAU = 6.283185307179586;

void addSmooth(cairo_t* cr, const std::vector<Point>& p) {
    const size_t n = p.size();
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        const Point& a = p[(i + n - 1) % n];
        const Point& b = p[i];
        const Point& c = p[(i + 1) % n];
        const Point& d = p[(i + 2) % n];
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                       c.y - (d.y - b.y) / 6, c.x, c.y);
    }
    cairo_close_path(cr);
}
}  // namespace

Path roundedRect(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) {
        const double rr = std::min(r, std::min(w, h) / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - rr, y + rr, rr, -TAU / 4, 0);
        cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, TAU / 4);
        cairo_arc(cr, x + rr, y + h - rr, rr, TAU / 4, TAU / 2);
        cairo_arc(cr, x + rr, y + rr, rr, TAU / 2, 3 * TAU / 4);
        cairo_close_path(cr);
    };
}

Path circle(double cx, double cy, double r) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, TAU);
        cairo_close_path(cr);
    };
}

Path ellipse(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, TAU);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

Path polygon(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
    };
}

Path smoothClosed(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) { addSmooth(cr, points); };
}

Path star(double cx, double cy, double outer, double inner, int n, double turn) {
    std::vector<Point> p;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = turn + i * TAU / (2 * n);
        const double r = i % 2 ? inner : outer;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(p));
}

Path splash(Random& random, double cx, double cy, double r, int spikes) {
    std::vector<Point> p;
    const double start = random.range(0, TAU);
    for (int i = 0; i < spikes; ++i) {
        const double a = start + i * TAU / spikes;
        const double arm = r * random.range(1.05, 1.55);
        const double valley = r * random.range(0.62, 0.8);
        const double w = random.range(0.12, 0.22);
        p.push_back({cx + valley * std::cos(a - 0.5 * TAU / spikes),
                     cy + valley * std::sin(a - 0.5 * TAU / spikes)});
        p.push_back({cx + arm * 0.92 * std::cos(a - w), cy + arm * 0.92 * std::sin(a - w)});
        p.push_back({cx + arm * std::cos(a), cy + arm * std::sin(a)});
        p.push_back({cx + arm * 0.92 * std::cos(a + w), cy + arm * 0.92 * std::sin(a + w)});
    }
    return smoothClosed(std::move(p));
}

Path cloud(Random& random, double cx, double cy, double rx, double ry, int n) {
    std::vector<Point> p;
    for (int i = 0; i < n; ++i) {
        const double a = i * TAU / n;
        const double bump = random.range(1.0, 1.22);
        const double mid = a + 0.5 * TAU / n;
        p.push_back({cx + rx * 0.86 * std::cos(a), cy + ry * 0.86 * std::sin(a)});
        p.push_back({cx + rx * bump * std::cos(mid), cy + ry * bump * std::sin(mid)});
    }
    return smoothClosed(std::move(p));
}

Path both(Path a, Path b) {
    return [a = std::move(a), b = std::move(b)](cairo_t* cr) {
        a(cr);
        b(cr);
    };
}

}  // namespace assetgen::paths
