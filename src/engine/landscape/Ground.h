#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <vector>

namespace vexmoor
{

struct Mesh;

struct GroundSpot
{
    float Height = 0;
    Color Paint;
};

/// Marks its object's mesh as the land that OnGround and Scatter put things on. The object lies at the origin,
/// unturned.
class Ground final : public Component
{
public:
    /// The first one below the nearest ancestor that has any. Throws when there is none.
    static const Ground& Of(const GameObject& object);

    /// What lies straight under (x, z); nothing beyond the mesh's edge.
    std::optional<GroundSpot> At(Vector2 place) const;

private:
    void OnCreated() override;

    const Mesh* _mesh = nullptr;
    /// The first vertex of every triangle that reaches into a square of the map.
    std::map<std::pair<int, int>, std::vector<size_t>> _squares;
};

/// Its object's children stand on the ground: their y is a height above it.
class OnGround final : public Component
{
    void OnCreated() override;
};

} // namespace vexmoor
