#pragma once
// The physics world's shapes and joints drawn as flat triangles, for debugging.

#include <box2d/box2d.h>

#include <cstdint>

#include "platform/display/Shape.hpp"

namespace tantrum {

/// Box2D's debug drawing into a Shape: world metres times `pixelsPerMetre`, fills at half
/// the colour's opacity, outlines one pixel thick. Draws shapes and joints.
class EngineDebugDraw : public b2Draw {
  public:
    /// Opacity factor of filled shapes.
    static constexpr float FILL_ALPHA = 0.5f;
    /// Outline thickness in pixels.
    static constexpr double LINE_THICKNESS = 1.0;

    /// Draws into `target`, which must outlive this object.
    EngineDebugDraw(platform::Shape& target, double pixelsPerMetre);

    /// Box2D's drawing calls, in world metres; each adds triangles to the target.
    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

  private:
    platform::Point toPixels(const b2Vec2& v) const;
    static std::uint32_t argb(const b2Color& color, float alphaFactor = 1.0f);

    platform::Shape& target_;
    double pixelsPerMetre_;
};

}  // namespace tantrum
