/*
 * Keeps each enabled renderer in the stage's static or moving list, and works out the matrices
 * that pose a jointed mesh. Setters raise StaticVersion while the renderer is static, which tells
 * the merged batch that it is out of date.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

#include <glm/ext/matrix_transform.hpp>

namespace vexmoor
{

VX_COMPONENT(MeshRenderer);
VX_COMPONENT(SkinnedMeshRenderer);
VX_COMPONENT(StaticGeometry);

namespace
{

// Searches the object and what Find reaches from it, then each parent in turn, so the nearest
// scope wins.
GameObject* FindJoint(GameObject& from, std::string_view name)
{
    for (GameObject* scope = &from; scope; scope = scope->Parent())
        if (GameObject* joint = scope->Name() == name ? scope : scope->Find(name))
            return joint;
    return nullptr;
}

} // namespace

void MeshRenderer::SetMesh(const Mesh* mesh)
{
    _mesh = mesh;
    Changed();
}

void MeshRenderer::SetMaterial(const Material* material)
{
    _material = material;
    Changed();
}

void MeshRenderer::SetColor(Color color)
{
    _color = color;
    Changed();
}

void MeshRenderer::ReadFields(FieldReader& fields)
{
    fields.Read("mesh", _mesh).Read("material", _material).Read("color", _color).Read("shadows", _castsShadows);
}

void MeshRenderer::OnEnabled()
{
    const auto* promise = CanBeStatic() ? Object().GetComponentInParent<StaticGeometry>() : nullptr;
    // Must be settled before List(), which chooses by it.
    _isStatic = promise && promise->IsEnabled();
    _listIndex = List().size();
    List().push_back(this);
    Changed();
}

void MeshRenderer::OnDisabled()
{
    std::vector<MeshRenderer*>& list = List();
    // The last entry fills the gap: leaving place 1 of 4 moves entry 3 there and corrects its
    // index.
    list[_listIndex] = list.back();
    list[_listIndex]->_listIndex = _listIndex;
    list.pop_back();
    Changed();
    // Cleared last, since both List() and Changed() depend on it.
    _isStatic = false;
}

std::vector<MeshRenderer*>& MeshRenderer::List() const
{
    Stage& stage = GetEngine().Get<Stage>();
    return _isStatic ? stage.StaticMeshes : stage.MovingMeshes;
}

void MeshRenderer::Changed() const
{
    if (_isStatic)
        ++GetEngine().Get<Stage>().StaticVersion;
}

std::span<const Matrix4> SkinnedMeshRenderer::JointMatrices()
{
    const Mesh* mesh = GetMesh();
    if (!mesh)
        return {};
    if (std::exchange(_boundMesh, mesh) != mesh)
    {
        _joints.clear();
        for (const MeshJoint& joint : mesh->Joints)
            _joints.emplace_back(FindJoint(Object(), joint.Name));
    }
    _matrices.resize(_joints.size());
    // Subtracting the pivot puts it at the joint's origin; a joint not found follows the
    // renderer's own object.
    for (size_t i = 0; i < _joints.size(); ++i)
        _matrices[i] =
            _joints[i] ? glm::translate(_joints[i]->WorldMatrix(), -mesh->Joints[i].Pivot) : Object().WorldMatrix();
    return _matrices;
}

} // namespace vexmoor
