#pragma once

#include "engine/physics/ContactGroup.h"
#include "engine/physics/Shape.h"
#include "engine/scene/GameObject.h"

struct btDbvtNode;

namespace vexmoor
{

class CollisionWorld;
class RigidBody;
struct Mesh;

/// A solid or a trigger volume that follows its object's pose and scale. It belongs to the nearest rigid body on or
/// above its object, if any. docs/physics.md lists the fields.
class Collider : public Component
{
public:
    bool IsTrigger() const { return _isTrigger; }
    EContactGroup Group() const;
    RigidBody* Body() const { return _body; }
    /// The object that hears of its contacts and triggers: its body's, or else its own.
    GameObject& Owner() const;
    const Shape& WorldShape() const;

    void ReadFields(FieldReader& fields) override;

protected:
    /// The shape around the origin, before the object turns it.
    virtual Shape ScaledShape(Vector3 scale) const = 0;
    /// The mesh that its object draws.
    const Mesh* RenderedMesh() const;

    void OnEnabled() override;
    void OnDisabled() override;

    Vector3 _center;

private:
    friend class CollisionWorld;
    friend class PairTracker;
    friend class RigidBody;

    void OnMoved() override;
    void OnReparented() override;

    EContactGroup _group = EContactGroup::World;
    bool _isTrigger = false;
    mutable Shape _shape;
    mutable std::optional<uint32_t> _shapeVersion;

    // The collision world's book-keeping.
    CollisionWorld* _world = nullptr;
    RigidBody* _body = nullptr;
    btDbvtNode* _leaf = nullptr;
    /// Orders colliders the same way in every run, as their addresses would not.
    uint64_t _serial = 0;
    bool _awaitsPlacing = false;
    bool _isSensed = false;
};

/// Without a size, it is the box around the mesh that its object draws, or else a cube of 1 m.
class BoxCollider final : public Collider
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    Shape ScaledShape(Vector3 scale) const override;

    std::optional<Vector3> _size;
};

class SphereCollider final : public Collider
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    Shape ScaledShape(Vector3 scale) const override;

    float _radius = 0.5f;
};

enum class EColliderAxis
{
    X,
    Y,
    Z
};
BOOST_DESCRIBE_ENUM(EColliderAxis, X, Y, Z)

class CylinderCollider : public Collider
{
public:
    void ReadFields(FieldReader& fields) override;

protected:
    Shape ScaledShape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    EColliderAxis _axis = EColliderAxis::Y;
};

/// A cylinder whose ends are rounded off within its height.
class CapsuleCollider final : public CylinderCollider
{
    Shape ScaledShape(Vector3 scale) const override;
};

/// The triangles of a mesh: the one that its object draws, unless it names another.
class MeshCollider final : public Collider
{
public:
    /// The mesh must outlive the engine.
    explicit MeshCollider(const Mesh* mesh = nullptr) : _mesh(mesh) {}

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    Shape ScaledShape(Vector3 scale) const override;

    const Mesh* _mesh;
    const TriangleTree* _triangles = nullptr;
};

} // namespace vexmoor
