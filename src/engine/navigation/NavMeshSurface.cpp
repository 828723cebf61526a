/*
 * Supplies the scene's navigation mesh on demand. Enabling the component only registers it with
 * Navigation; the first GetMesh then loads the baked resource or bakes the scenery's triangles on
 * the spot.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Resources.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(NavMeshSurface);

void NavMeshSurface::ReadFields(FieldReader& fields)
{
    fields.Read("baked", _bakedPath).Read("size", _size);
}

void NavMeshSurface::OnEnabled()
{
    GetEngine().Get<Navigation>().SetSurface(*this);
}

const NavMesh& NavMeshSurface::GetMesh()
{
    // Decided once and then kept, so colliders that appear or move after the first call don't
    // change a mesh baked here.
    if (!_mesh)
        _mesh = _bakedPath.empty() ? &_bakedHere.emplace(BakeNavMesh(CollectScenery(), HalfSize()))
                                   : &GetEngine().GetResources().Require<NavMesh>(_bakedPath);
    return *_mesh;
}

std::vector<Vector3> NavMeshSurface::CollectScenery() const
{
    std::vector<Vector3> corners;
    for (const Collider* collider : GetEngine().FindComponents<Collider>())
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger() && !collider->Body() &&
            IsScenery(collider->Group()))
            collider->WorldShape().AppendTriangles(corners);
    return corners;
}

} // namespace vexmoor
