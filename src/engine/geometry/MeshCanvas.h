#pragma once

#include "engine/core/Palette.h"
#include "engine/geometry/Mesh.h"
#include "engine/geometry/Solid.h"
#include "engine/recipe/Recipe.h"

namespace vexmoor
{

/// sRGB red, green, blue and alpha, each from 0 to 1.
using Paint = Vector4;

/// How the next triangles are placed and painted. A block of a recipe inherits it and hands it back unchanged.
struct Pen
{
    Matrix4 Placement{1.0f};
    Paint Color{1.0f};
    float Glow = 0.0f;
    /// Each face is made up to this much lighter or darker.
    float Vary = 0.0f;
    /// Each solid is shaded as a curved surface wherever its faces meet at a shallow angle, as a rope or a pipe is.
    bool Smooth = false;
    std::uint8_t Joint = 0;
    bool Mirrored = false;
};

/// The mesh that a recipe is drawing.
class MeshCanvas
{
public:
    explicit MeshCanvas(const Palette& palette) : _palette(palette) {}

    /// Triangles without area are left out.
    void Add(const Triangle& triangle, const Pen& pen);
    /// With a smooth pen, its corners take the normals of the curved surface that its faces stand for.
    void Add(const Solid& solid, const Pen& pen, Vector3 offset = {});
    /// The index of the joint, which is added when the name is new. Its first mention must give the pivot.
    std::uint8_t JointIndex(const Statement& statement, const std::string& name, std::optional<Vector3> pivot);

    Paint PaintOf(const Statement& statement, const RecipeValue& value) const;
    /// `pen` in the colour that an option names, or as it is without that option.
    Pen Painted(Pen pen, Statement& statement, std::string_view option) const;

    std::size_t TriangleCount() const { return _mesh.TriangleCount(); }
    Mesh Finish() &&;

private:
    const Palette& _palette;
    Mesh _mesh;
};

} // namespace vexmoor
