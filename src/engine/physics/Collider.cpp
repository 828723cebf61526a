/*
 * Gives colliders their world-space shapes and tells the collision world when they appear, move,
 * change parent or go. Each kind supplies a shape scaled around the origin; WorldShape then places
 * and turns it, and caches the result. Enabling adds a collider to the world of the engine's
 * Physics, and later notices are passed on only while the world's own fields on the collider are
 * set.
 */
#include "engine/physics/Collider.h"

#include "engine/geometry/Mesh.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

#include <glm/gtc/quaternion.hpp>

namespace vexmoor
{

VX_COMPONENT(BoxCollider);
VX_COMPONENT(SphereCollider);
VX_COMPONENT(CylinderCollider);
VX_COMPONENT(CapsuleCollider);
VX_COMPONENT(MeshCollider);

// Only the World group gives way to the layer: a Character collider on InvisibleObstacle stays
// Character.
EContactGroup Collider::Group() const
{
    const bool isUnseen = _group == EContactGroup::World && Object().Layer() == ELayer::InvisibleObstacle;
    return isUnseen ? EContactGroup::Obstacle : _group;
}

GameObject& Collider::Owner() const
{
    return _body ? _body->Object() : Object();
}

const Shape& Collider::WorldShape() const
{
    // The pose version is the cache's only key, so the centre and the sizes must be settled before
    // the first call.
    if (const uint32_t version = Object().PoseVersion(); _shapeVersion != version)
    {
        _shapeVersion = version;
        _shape = ScaledShape(Object().WorldScale());
        _shape.Center = Object().TransformPoint(_center);
        _shape.Axes = glm::mat3_cast(Object().Rotation()) * _shape.Axes;
    }
    return _shape;
}

void Collider::ReadFields(FieldReader& fields)
{
    fields.Read("center", _center).Read("trigger", _isTrigger).Read("group", _group);
}

const Mesh* Collider::RenderedMesh() const
{
    const auto* renderer = Object().GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

void Collider::OnEnabled()
{
    Object().WatchPose();
    GetEngine().Get<Physics>().World().Add(*this);
}

void Collider::OnDisabled()
{
    if (_world)
        _world->Remove(*this);
}

void Collider::OnMoved()
{
    if (_leaf)
        _world->Moved(*this);
}

void Collider::OnReparented()
{
    if (_world)
        _world->Rehome(*this);
}

void BoxCollider::ReadFields(FieldReader& fields)
{
    Collider::ReadFields(fields);
    fields.Read("size", _size);
}

void BoxCollider::OnCreated()
{
    if (const Mesh* mesh = _size ? nullptr : RenderedMesh())
    {
        _size = mesh->BoundsMax - mesh->BoundsMin;
        // A mesh from (0, 0, 0) to (2, 4, 2) gets that size and shifts the centre by (1, 2, 1), so
        // the box fits a mesh whose origin is not in its middle.
        _center += (mesh->BoundsMin + mesh->BoundsMax) * 0.5f;
    }
}

Shape BoxCollider::ScaledShape(Vector3 scale) const
{
    return {.Kind = EShape::Box, .Half = glm::abs(_size.value_or(Vector3(1)) * scale) * 0.5f};
}

void SphereCollider::ReadFields(FieldReader& fields)
{
    Collider::ReadFields(fields);
    fields.Read("radius", _radius);
}

Shape SphereCollider::ScaledShape(Vector3 scale) const
{
    const Vector3 radii = glm::abs(scale * _radius);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, -3) gives 1.5.
    return Shape::Sphere({}, std::max({radii.x, radii.y, radii.z}));
}

void CylinderCollider::ReadFields(FieldReader& fields)
{
    Collider::ReadFields(fields);
    fields.Read("radius", _radius).Read("height", _height).Read("axis", _axis);
}

Shape CylinderCollider::ScaledShape(Vector3 scale) const
{
    // The shape's length runs along its second axis, so the chosen axis goes there and the others
    // follow in cyclic order: X gives (Z, X, Y), while Y keeps (X, Y, Z).
    const int along = static_cast<int>(_axis);
    const int before = (along + 2) % 3;
    const int after = (along + 1) % 3;
    const glm::mat3 unit(1);
    return {.Kind = EShape::Cylinder,
            .Axes = {unit[before], unit[along], unit[after]},
            .Half = {0, std::abs(_height * scale[along]) * 0.5f, 0},
            .Radius = std::max(std::abs(_radius * scale[before]), std::abs(_radius * scale[after]))};
}

Shape CapsuleCollider::ScaledShape(Vector3 scale) const
{
    Shape shape = CylinderCollider::ScaledShape(scale);
    shape.Kind = EShape::Capsule;
    // Height 2 and radius 0.5 leave a straight half of 0.5; a height below the diameter leaves 0,
    // which is a sphere.
    shape.Half.y = std::max(shape.Half.y - shape.Radius, 0.0f);
    return shape;
}

void MeshCollider::ReadFields(FieldReader& fields)
{
    Collider::ReadFields(fields);
    fields.Read("mesh", _mesh);
}

void MeshCollider::OnEnabled()
{
    if (!_mesh)
        _mesh = RenderedMesh();
    if (!_mesh || _mesh->TriangleCount() == 0)
        throw DataError(Object().Path() + ": MeshCollider has no mesh, and its object draws none");
    // Must precede the base call, which adds the collider to the world: without triangles
    // ScaledShape returns an empty shape.
    _triangles = &GetEngine().Get<Physics>().World().TrianglesOf(*_mesh);
    Collider::OnEnabled();
}

Shape MeshCollider::ScaledShape(Vector3 scale) const
{
    // A flattened mesh must keep an inverse.
    constexpr float Thinnest = 1e-4f;

    if (!_triangles)
        return {};
    glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis)
        axes[axis] *= std::abs(scale[axis]) < Thinnest ? Thinnest : scale[axis];
    return {.Kind = EShape::Mesh, .Axes = axes, .Triangles = _triangles};
}

} // namespace vexmoor
