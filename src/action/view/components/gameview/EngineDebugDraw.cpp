/*
 * Turns Box2D's drawing callbacks into triangles, lines and circles on a platform shape. Each
 * callback converts metres to pixels with toPixels and packs the colour with argb. Polygon
 * outlines, transforms and the radius of solid circles all end in DrawSegment.
 */
#include "action/view/components/gameview/EngineDebugDraw.hpp"

#include <algorithm>

namespace tantrum {

namespace {

/// Length in metres of the axes drawn for a transform.
constexpr float AXIS_LENGTH = 0.4f;

std::uint32_t channel(float v) {
    // Clamping keeps a channel from spilling into its neighbours once shifted, and adding 0.5
    // rounds: 0.5 becomes 128.
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

EngineDebugDraw::EngineDebugDraw(platform::Shape& target, double pixelsPerMetre)
    : target_(target), pixelsPerMetre_(pixelsPerMetre) {
    SetFlags(e_shapeBit | e_jointBit);
}

platform::Point EngineDebugDraw::toPixels(const b2Vec2& v) const {
    return {v.x * pixelsPerMetre_, v.y * pixelsPerMetre_};
}

std::uint32_t EngineDebugDraw::argb(const b2Color& color, float alphaFactor) {
    return channel(color.a * alphaFactor) << 24 | channel(color.r) << 16 | channel(color.g) << 8 |
           channel(color.b);
}

void EngineDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    // The modulo closes the outline: with four vertices the last edge runs from 3 back to 0.
    for (int32 i = 0; i < vertexCount; ++i)
        DrawSegment(vertices[i], vertices[(i + 1) % vertexCount], color);
}

void EngineDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount,
                                       const b2Color& color) {
    // A fan around vertex 0, which works because Box2D polygons are convex. Five vertices give the
    // triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int32 i = 1; i + 1 < vertexCount; ++i)
        target_.fillTriangle(toPixels(vertices[0]), toPixels(vertices[i]),
                             toPixels(vertices[i + 1]), argb(color, FILL_ALPHA));
    DrawPolygon(vertices, vertexCount, color);
}

void EngineDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    target_.strokeCircle(toPixels(center), radius * pixelsPerMetre_, LINE_THICKNESS, argb(color));
}

void EngineDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                      const b2Color& color) {
    target_.fillCircle(toPixels(center), radius * pixelsPerMetre_, argb(color, FILL_ALPHA));
    DrawCircle(center, radius, color);
    // The line from the centre to the rim makes the body's rotation visible.
    DrawSegment(center, center + radius * axis, color);
}

void EngineDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    target_.line(toPixels(p1), toPixels(p2), LINE_THICKNESS, argb(color));
}

void EngineDebugDraw::DrawTransform(const b2Transform& xf) {
    DrawSegment(xf.p, xf.p + AXIS_LENGTH * xf.q.GetXAxis(), b2Color(1.0f, 0.0f, 0.0f));
    DrawSegment(xf.p, xf.p + AXIS_LENGTH * xf.q.GetYAxis(), b2Color(0.0f, 1.0f, 0.0f));
}

void EngineDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    // The size is already in pixels, so only the position is scaled.
    double half = size / 2.0;
    platform::Point c = toPixels(p);
    target_.fillRect({c.x - half, c.y - half, size, size}, argb(color));
}

}  // namespace tantrum
