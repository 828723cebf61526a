/*
 * Builds meshes from short recipe texts and measures the result instead of comparing vertex lists.
 * Build supplies a palette, a main recipe and an optional part to include, all held in memory.
 * Volumes, bounds, joints, normals and projected areas are then worked out from the vertices,
 * which form a plain triangle list with three entries per triangle. The last test feeds in faulty
 * recipes and checks which file and line the error names.
 */
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/geometry/Mesh.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

// The mesh is returned by value, so it does not depend on the Resources that ends with this call.
Mesh Build(const std::string& text, const std::string& part = {})
{
    Resources resources({});
    resources.Override("Palette.json", R"({"Red": "#FF0000", "Blue": "#0000FF"})");
    resources.Override("Main.mesh", text);
    resources.Override("Part.mesh", part);
    return resources.Require<Mesh>("Main");
}

/// Comes out right only for closed surfaces that face outwards.
float Volume(const Mesh& mesh)
{
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. On a closed surface the parts outside the solid cancel out, wherever it
    // stands. Faces that point inwards make the sum negative, and a hole makes it wrong.
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Vertices.size(); i += 3)
        volume += glm::dot(mesh.Vertices[i].Position,
                           glm::cross(mesh.Vertices[i + 1].Position, mesh.Vertices[i + 2].Position));
    return volume / 6.0f;
}

TEST(MeshRecipe, ShapesAreClosedAndFaceOutwards)
{
    // With sides=4 a round shape of radius 1 has a square section of area 2, so the cylinder gives
    // 2 * 3 = 6 and the cone a third of that. The lathe is a ring, (8 - 2) * 1 = 6. Both prisms
    // are a 3 by 2 outline less a notch of 1, times 2; their outlines run in opposite directions,
    // so either winding must work. The repeat adds heights 1 + 2 + 3.
    const std::pair<const char*, float> cases[] = {
        {"box 1,2,3 at=5,1,2 rot=10,20,30", 6.0f},
        {"box 1,1,1 3,2,2", 2.0f},
        {"box 3 taper=0", 9.0f},
        {"box 2 bevel=1", 4.0f / 3.0f},
        {"cylinder 1 3 sides=4 axis=z at=1,1,1", 6.0f},
        {"cone 1 3 sides=4 axis=x", 2.0f},
        {"sphere 1 sides=128", 4.185f},
        {"lathe 1,1 2,1 2,2 1,2 1,1 sides=4", 6.0f},
        {"loft 0,2,2 3,2,2,1 round=0", 12.0f},
        {"prism 2 0,0 3,0 3,2 2,2 2,1 1,1 1,2 0,2", 10.0f},
        {"prism 2 0,2 1,2 1,1 2,1 2,2 3,2 3,0 0,0 axis=y", 10.0f},
        {"beam 1,0,0 1,3,4 1", 10.0f},
        {"mirror xz { box 1 at=2,0,2 }", 4.0f},
        {"repeat 3 step=2,0,0 { box 1,i+1,1 }", 6.0f},
        {"wall 0,0 6,8 height=3 thickness=1 door=2,1,2 window=6,2,1,1", 29.0f},
        {"roof 4,1,2 overhang=0 thickness=0.5", 8.0f},
    };
    for (const auto& [text, volume] : cases)
        EXPECT_NEAR(Volume(Build(text)), volume, 0.01f) << text;
}

TEST(MeshRecipe, IncludesTakeParametersPlacementAndColours)
{
    // The box is 4 long and centred on x = 1 in the part, so it runs from -1 to 3. The yaw of 90
    // turns x into -z, and with the offset of 10 that gives z from 7 to 11. The lift was not
    // passed and keeps its default of 3, the height of the underside. Red inside the part is half
    // of Blue, 127.5 rounded to 128.
    const Mesh mesh = Build("let wide=2\ninclude Part size=wide*2,1,1 at=0,0,10 yaw=90 Red=Blue*0.5",
                            "param size=1 lift=3\nbox size on=1,lift,0 color=Red");

    EXPECT_LT(glm::distance(mesh.BoundsMin, Vector3(-0.5f, 3.0f, 7.0f)), 1e-4f);
    EXPECT_LT(glm::distance(mesh.BoundsMax, Vector3(0.5f, 4.0f, 11.0f)), 1e-4f);
    EXPECT_EQ(mesh.Vertices[0].Color, (std::array<std::uint8_t, 4>{0, 0, 128, 255}));
}

TEST(MeshRecipe, MirroringMakesTheOtherSidesJoint)
{
    const Mesh mesh = Build("joint Hips 0,1,0\nmirror x { joint RightArm 1,2,0; box 1 at=1,2,0 }\nbox 1");

    ASSERT_EQ(mesh.Joints.size(), 3U);
    EXPECT_EQ(mesh.Joints[2].Name, "LeftArm");
    EXPECT_EQ(mesh.Joints[2].Pivot, Vector3(-1, 2, 0));
    // Boxes in the mirrored block belong to the arm of their own side. The box after the block
    // belongs to Hips again, so the joint set inside does not leak out.
    for (const MeshVertex& vertex : mesh.Vertices)
        EXPECT_EQ(vertex.Joint, vertex.Position.y < 1.0f ? 0 : vertex.Position.x > 0.0f ? 1 : 2);
}

TEST(MeshRecipe, SmoothSolidsShadeRoundSidesButKeepTheirEdges)
{
    // A smooth cylinder's sides point away from its axis, however its faces were cut; its ends stay flat.
    const Mesh cylinder = Build("cylinder 1 2 sides=7 smooth=1 rot=0,20,0");
    int sides = 0;
    for (const MeshVertex& corner : cylinder.Vertices)
    {
        const Vector3 outwards = glm::normalize(Vector3(corner.Position.x, 0.0f, corner.Position.z));
        if (std::abs(corner.Normal.y) > 0.999f)
            continue;
        ++sides;
        EXPECT_LT(glm::distance(corner.Normal, outwards), 1e-4f);
    }
    // Seven sides of two triangles each have 42 corners; the count proves that the loop did not
    // skip them all.
    EXPECT_EQ(sides, 7 * 6);

    // Faces at right angles keep their own normals, and without the option nothing is smoothed.
    for (const char* text : {"box 1,2,3 smooth=1", "cylinder 1 2 sides=7"})
    {
        const Mesh flat = Build(text);
        for (std::size_t i = 0; i < flat.Vertices.size(); i += 3)
        {
            const MeshVertex* corner = &flat.Vertices[i];
            // The face normal comes from the winding order, so this also checks that stored
            // normals and winding agree.
            const Vector3 face = glm::normalize(
                glm::cross(corner[1].Position - corner[0].Position, corner[2].Position - corner[0].Position));
            for (int k = 0; k < 3; ++k)
                EXPECT_LT(glm::distance(corner[k].Normal, face), 1e-4f) << text;
        }
    }
}

TEST(MeshRecipe, TerrainPaintFollowsItsBordersAndLeavesNoHoles)
{
    const Mesh mesh =
        Build("terrain 40 cell=5 height=8 { hill 5,5 10 3; road Red 2 -30,2 30,2; paint Blue 0,2 10,10 }");

    float red = 0.0f;
    float all = 0.0f;
    for (std::size_t i = 0; i < mesh.Vertices.size(); i += 3)
    {
        const MeshVertex* corner = &mesh.Vertices[i];
        const Vector3 origin = corner[0].Position;
        // The y part of the cross product is twice the triangle's area seen from above, so slopes
        // do not change it. The full 40 by 40 square must therefore come out as 1600.
        const float area = glm::cross(corner[1].Position - origin, corner[2].Position - origin).y / 2.0f;
        all += area;
        red += corner->Color[2] == 0 ? area : 0.0f;
    }
    EXPECT_NEAR(all, 1600.0f, 0.1f);
    // The road covers 40 * 2 = 80 inside the terrain. The Blue patch, 10 by 10 around 0,2, is
    // painted later and hides 10 * 2 = 20 of it.
    EXPECT_NEAR(red, 60.0f, 1.0f);
    // The hill's 3 stands on the terrain's height of 8.
    EXPECT_FLOAT_EQ(mesh.BoundsMax.y, 11.0f);
}

TEST(MeshRecipe, FaultsNameTheFileAndTheLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\nbx 1", "Main.mesh:2: there is no command 'bx' here"},
        {"box 1 \\\n at=1\nbox 1 bevl=1", "Main.mesh:3: 'box' has no option 'bevl'"},
        {"box 1 color=Mauve", "Main.mesh:1: the palette has no colour 'Mauve'"},
        {"box 1,w,1", "Main.mesh:1: in '1,w,1': 'w' is not a number"},
        {"box 1/0", "Main.mesh:1: in '1/0': a number is out of range"},
        {"group {\nbox 1", "Main.mesh:1: '{' is never closed"},
        {"prism 1 0,0", "Main.mesh:1: 'prism' needs more arguments"},
        {"wall 0,0 4,0 door=1 window=2", "Main.mesh:1: an opening overlaps"},
        {"include Gone", "Main.mesh:1: there is no file Gone.mesh"},
        {"include Main", "Main.mesh:1: Main.mesh includes itself"},
        {"include Part other=1", "Main.mesh:1: Part.mesh has no parameter 'other'"},
        {"\n\ninclude Part size=1,2", "Part.mesh:2: 'size' must be one number or three (from Main.mesh:3)"},
    };
    for (const auto& [text, message] : cases)
    {
        std::string error;
        try
        {
            Build(text, "param size=1\nbox size");
        }
        catch (const DataError& thrown)
        {
            error = thrown.what();
        }
        // If nothing was thrown, the error is still empty and this check fails.
        EXPECT_TRUE(error.starts_with(message)) << text << " gave: " << error;
    }
}

} // namespace
} // namespace vexmoor
