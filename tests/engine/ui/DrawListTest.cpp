/*
 * Checks that a convex polygon handed to the draw list comes back as triangles that cover it
 * exactly. Regular polygons of several corner counts are added to a fresh list, and the areas of
 * the indexed triangles are summed and compared with the area of the polygon itself.
 */
#include "engine/ui/DrawList.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vexmoor::ui
{
namespace
{

float TwiceSignedArea(Vector2 a, Vector2 b, Vector2 c)
{
    // A cross product, positive when a, b, c run counterclockwise with y up: (0,0), (1,0), (0,1)
    // gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Triangles that overlap, leave a gap or turn over would show as seams or double-dark spots in a translucent panel.
TEST(DrawListTest, AConvexPolygonIsCoveredOnceByTrianglesOfItsOwnWinding)
{
    for (const int corners : {3, 4, 5, 8, 13, 28})
    {
        std::vector<Vertex> polygon;
        for (int corner = 0; corner < corners; ++corner)
        {
            const float angle =
                2 * std::numbers::pi_v<float> * static_cast<float>(corner) / static_cast<float>(corners);
            polygon.push_back({Vector2{std::cos(angle), std::sin(angle)} * 50.0f + 100.0f, {}, Vector4(1)});
        }
        // A fan from corner 0 measures the area independently of how the list cuts the polygon.
        float polygonArea = 0;
        for (int corner = 1; corner + 1 < corners; ++corner)
            polygonArea += TwiceSignedArea(polygon[0].Position, polygon[corner].Position, polygon[corner + 1].Position);

        DrawList list;
        list.AddPolygon({}, polygon);
        const auto& indices = list.Indices();
        // A polygon of n corners needs n - 2 triangles, so 5 corners give 9 indices.
        ASSERT_EQ(indices.size(), 3u * static_cast<size_t>(corners - 2)) << corners;
        float trianglesArea = 0;
        for (size_t i = 0; i < indices.size(); i += 3)
        {
            const float area =
                TwiceSignedArea(list.Vertices()[indices[i]].Position, list.Vertices()[indices[i + 1]].Position,
                                list.Vertices()[indices[i + 2]].Position);
            EXPECT_GT(area, 0) << corners << " corners, triangle " << i / 3;
            trianglesArea += area;
        }
        // A smaller total means a gap, a larger one an overlap. The tolerance grows with the area
        // because floats are summed.
        EXPECT_NEAR(trianglesArea, polygonArea, polygonArea * 1e-5f) << corners;
    }
}

} // namespace
} // namespace vexmoor::ui
