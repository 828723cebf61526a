#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace vexmoor
{

struct Material;
struct Mesh;

/// Draws a mesh at its object's pose while it is enabled.
class MeshRenderer : public Component
{
public:
    const Mesh* GetMesh() const { return _mesh; }
    void SetMesh(const Mesh* mesh);
    /// Null shows the mesh's own colours, lit.
    const Material* GetMaterial() const { return _material; }
    void SetMaterial(const Material* material);
    /// Multiplies the colours for this renderer alone; an alpha below 1 makes it translucent.
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool CastsShadows() const { return _castsShadows; }

    /// From mesh space to the world for each joint of the mesh; empty when all of it follows this object.
    virtual std::span<const Matrix4> JointMatrices() { return {}; }

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual bool CanBeStatic() const { return true; }
    std::vector<MeshRenderer*>& List() const;
    void Changed() const;

    const Mesh* _mesh = nullptr;
    const Material* _material = nullptr;
    Color _color;
    size_t _listIndex = 0;
    bool _castsShadows = true;
    bool _isStatic = false;
};

/// Draws a jointed mesh: each vertex follows the nearest object that has its joint's name, searched below this
/// renderer's object and then below each ancestor. A joint with no such object stays in its resting place.
class SkinnedMeshRenderer final : public MeshRenderer
{
public:
    std::span<const Matrix4> JointMatrices() override;

private:
    bool CanBeStatic() const override { return false; }

    const Mesh* _boundMesh = nullptr;
    std::vector<Handle<GameObject>> _joints;
    std::vector<Matrix4> _matrices;
};

/// Promises that the meshes on and below its object never move, so that they are merged and their shadows are drawn
/// once. A disabled one takes a branch out again. Showing, hiding or recolouring such a mesh merges all of them anew.
class StaticGeometry final : public Component
{
};

} // namespace vexmoor
