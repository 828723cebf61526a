#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

struct ResourceFile;

/// One corner of a triangle, laid out so that it can go to the graphics card as it is.
struct MeshVertex
{
    Vector3 Position{};
    Vector3 Normal{};
    /// sRGB red, green, blue and alpha.
    std::array<std::uint8_t, 4> Color{255, 255, 255, 255};
    /// Index into Mesh::Joints; 0 in a mesh that has none.
    std::uint8_t Joint = 0;
    /// 255 for a surface that gives off its own light (a lamp, a flash), 0 for one that the sun lights.
    std::uint8_t Glow = 0;
};

/// A rigid part of a jointed mesh. It follows the object of the same name.
struct MeshJoint
{
    std::string Name;
    /// Where the joint lies, unrotated, in the mesh's own space: a vertex is drawn at jointToWorld * (Position -
    /// Pivot).
    Vector3 Pivot{};
};

/// Coloured triangles made from a ".mesh" recipe (docs/meshes.md), flat-shaded unless it asks for smooth solids.
struct Mesh
{
    static constexpr std::string_view Extension = ".mesh";
    static Mesh Load(const ResourceFile& file);

    /// Three per triangle; cross(b - a, c - a) points out of the front, which is clockwise on screen.
    std::vector<MeshVertex> Vertices;
    std::vector<MeshJoint> Joints;
    Vector3 BoundsMin{};
    Vector3 BoundsMax{};

    std::size_t TriangleCount() const { return Vertices.size() / 3; }
};

} // namespace vexmoor
