#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace vexmoor
{

class Ground;
struct ObjectTemplate;

/// Strews copies of templates, or empty markers, over the ground as children of its object. They keep clear of all
/// that comes earlier in the scene, and fall the same way on every load. docs/levels.md lists the fields.
class Scatter final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    /// The point on the ground, if something may stand there.
    std::optional<Vector3> Settle(const Ground& ground, Vector2 place) const;
    bool IsClearOfScenery(const Ground& ground, Vector3 point) const;

    std::vector<const ObjectTemplate*> _templates;
    std::vector<Color> _paints;
    std::vector<Handle<GameObject>> _avoided;
    Vector2 _center{};
    Vector2 _scale{1, 1};
    float _radius = 0;
    float _spacing = 0;
    float _clearance = 1;
    float _height = 0;
    float _grid = 0;
    int _count = 0;
    int _seed = 0;
    bool _isStrewn = false;
};

} // namespace vexmoor
