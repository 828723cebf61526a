#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

#include <string>

namespace vexmoor
{

/// Gives its scene a navigation mesh, made of all active scenery colliders that have no rigid body. With the field
/// `baked` the build bakes it, to that resource path; without, it is baked on first use, which suits a test's yard.
class NavMeshSurface final : public Component
{
public:
    const NavMesh& GetMesh();

    // What the bake needs
    const std::string& BakedPath() const { return _bakedPath; }
    float HalfSize() const { return _size / 2; }
    /// Three corners for each triangle.
    std::vector<Vector3> CollectScenery() const;

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;

    std::string _bakedPath;
    float _size = 400;
    const NavMesh* _mesh = nullptr;
    std::optional<NavMesh> _bakedHere;
};

} // namespace vexmoor
