/*
 * Coarsens triangle meshes and checks that the copy has few triangles, nearly the same volume and
 * no corner outside the source. Shapes come from recipes or from single triangles and are passed
 * on as plain lists of corners; source and copy are then brought into the same form, so that they
 * can be measured and compared alike.
 */
#include "engine/render/CoarseCopy.h"

#include "engine/core/Resources.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/ViewPoint.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

// Triangles without shared corners: entries 3n to 3n + 2 of the corners belong to entry n of the
// groups, so both lists have to grow together.
struct Soup
{
    std::vector<Vector3> Corners;
    std::vector<std::uint32_t> Groups;

    void Add(const std::array<Vector3, 3>& triangle, std::uint32_t group = 0)
    {
        Corners.insert(Corners.end(), triangle.begin(), triangle.end());
        Groups.push_back(group);
    }
};

Soup FromRecipe(const std::string& recipe)
{
    // The recipe is served from memory, with an empty palette beside it.
    Resources resources({});
    resources.Override("Palette.json", "{}");
    resources.Override("Shape.mesh", recipe);
    Soup soup;
    const Mesh mesh = resources.Require<Mesh>("Shape");
    for (std::size_t i = 0; i < mesh.Vertices.size(); i += 3)
        soup.Add({mesh.Vertices[i].Position, mesh.Vertices[i + 1].Position, mesh.Vertices[i + 2].Position});
    return soup;
}

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. This fits
// closed surfaces only: what lies outside cancels out, and a triangle wound the wrong way counts
// against the sum. The triangle through the unit points of the three axes gives 1/6.
float Volume(const std::vector<std::array<Vector3, 3>>& triangles)
{
    float volume = 0;
    for (const auto& [a, b, c] : triangles)
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    return volume;
}

std::vector<std::array<Vector3, 3>> Triangles(const Soup& soup)
{
    std::vector<std::array<Vector3, 3>> triangles;
    for (std::size_t i = 0; i < soup.Corners.size(); i += 3)
        triangles.push_back({soup.Corners[i], soup.Corners[i + 1], soup.Corners[i + 2]});
    return triangles;
}

std::vector<std::array<Vector3, 3>> Triangles(const CoarseMesh& coarse)
{
    std::vector<std::array<Vector3, 3>> triangles;
    for (const CoarseMesh::Triangle& triangle : coarse.Triangles)
        triangles.push_back(
            {coarse.Corners[triangle.Ids[0]], coarse.Corners[triangle.Ids[1]], coarse.Corners[triangle.Ids[2]]});
    return triangles;
}

TEST(CoarseCopy, RoundAndBevelledSolidsKeepTheirBulkInFewerTriangles)
{
    // The bevels go whole, and the box is a box.
    const std::pair<const char*, std::size_t> cases[] = {{"box 2 bevel=0.1 at=0.2,0.3,0.1", 12},
                                                         {"sphere 1 sides=24 rings=12 at=0.1,0.2,0.3", 200},
                                                         {"cylinder 0.8 2 sides=32 at=0.3,0.1,0.2", 60}};
    for (const auto& [recipe, most] : cases)
    {
        const Soup soup = FromRecipe(recipe);
        const CoarseMesh coarse = Coarsen(0.5f, soup.Corners, soup.Groups);
        EXPECT_LE(coarse.Triangles.size(), most) << recipe << " of " << soup.Groups.size();
        EXPECT_NEAR(Volume(Triangles(coarse)), Volume(Triangles(soup)), Volume(Triangles(soup)) * 0.2f) << recipe;
        // The copy may lose a little bulk but must not stick out of the box round its source.
        Extent bounds;
        for (const Vector3& corner : soup.Corners)
            bounds.Add(corner);
        for (const Vector3& corner : coarse.Corners)
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(corner, bounds.Min)) &&
                        glm::all(glm::lessThanEqual(corner, bounds.Max)))
                << recipe;
    }
}

TEST(CoarseCopy, LoneCornersStayPutAndGroupsStayApart)
{
    Soup soup;
    // Ground in large triangles, whose corners each have a cube of their own.
    soup.Add({Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(10, 0, 0)});
    soup.Add({Vector3(10, 0, 0), Vector3(0, 0, 10), Vector3(10, 0, 10)});
    // A pebble of another group that touches the ground, smaller than a cube: it goes, and moves no ground.
    soup.Add({Vector3(0.1f, 0, 0.1f), Vector3(0.1f, 0.2f, 0.2f), Vector3(0.2f, 0, 0.1f)}, 1);
    soup.Add({Vector3(0, 0, 0), Vector3(0.1f, 0.1f, 0), Vector3(0.1f, 0, 0)}, 1);

    const CoarseMesh coarse = Coarsen(1, soup.Corners, soup.Groups);
    ASSERT_EQ(coarse.Triangles.size(), 2u);
    for (std::size_t triangle = 0; triangle < 2; ++triangle)
    {
        // The source is the triangle's index in the soup. Corners are compared exactly and in
        // order, so a turned triangle would fail as well.
        EXPECT_EQ(coarse.Triangles[triangle].Source, triangle);
        EXPECT_EQ(Triangles(coarse)[triangle], Triangles(soup)[triangle]);
    }
}

} // namespace
} // namespace vexmoor
