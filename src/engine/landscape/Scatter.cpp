/*
 * Fills a disc of ground with copies on the first enable. OnEnabled draws seeded random points and
 * passes each to Settle, which snaps it to the grid, looks up the ground there, and rejects it for
 * its paint, for neighbours or, through IsClearOfScenery, for colliders. The accepted copies
 * become children of this object at once, and those children are what the spacing test reads on
 * later draws, so each copy limits the next.
 */
#include "engine/landscape/Scatter.h"

#include "engine/landscape/Ground.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"

namespace vexmoor
{

VX_COMPONENT(Scatter);

namespace
{

constexpr int TriesPerCopy = 200;
/// Taller than any building.
constexpr float Headroom = 40;

/// A terrain makes each facet a little lighter or darker than its paint.
bool IsShadeOf(Color seen, Color paint)
{
    // Scaling both colours to length 1 removes brightness: (0.4, 0.2, 0.2) and (0.44, 0.22, 0.22)
    // point the same way and match.
    constexpr float Tolerance = 0.008f;
    const auto hue = [](Color color) { return glm::normalize(Vector3(color.R, color.G, color.B)); };
    return Distance(hue(seen), hue(paint)) < Tolerance;
}

bool HasChildNear(const GameObject& parent, Vector3 point, float distance)
{
    // Distance zero turns the test off. Heights are ignored, so a child far above or below still
    // counts as near.
    return distance > 0 && std::ranges::any_of(parent.Children(), [&](const GameObject* child) {
               const Vector3 gap = child->Position() - point;
               return gap.x * gap.x + gap.z * gap.z < distance * distance;
           });
}

} // namespace

void Scatter::ReadFields(FieldReader& fields)
{
    fields.Read("of", _templates).Require("count", _count).Read("seed", _seed);
    fields.Read("center", _center).Require("radius", _radius).Read("on", _paints);
    fields.Read("spacing", _spacing).Read("clearance", _clearance).Read("avoid", _avoided);
    fields.Read("scale", _scale).Read("height", _height).Read("grid", _grid);
}

void Scatter::OnEnabled()
{
    // The flag is set before the work starts, so enabling the object again adds nothing, even
    // after a throw below.
    if (std::exchange(_isStrewn, true))
        return;
    const Ground& ground = Ground::Of(Object());
    Random random(static_cast<uint64_t>(_seed));
    int placed = 0;
    // Rejected draws use up the budget too, which ends the loop when the ground is full: 10 copies
    // get 2000 tries.
    for (int tries = _count * TriesPerCopy; tries > 0 && placed < _count; --tries)
    {
        const Vector2 offset{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // Draws in the corners of the square are thrown away rather than pulled in, which keeps
        // the density even over the disc.
        const auto point = glm::length(offset) <= 1 ? Settle(ground, _center + offset * _radius) : std::nullopt;
        if (!point)
            continue;
        // The pick, the turn and the scale are drawn only for an accepted point. Adding or
        // reordering draws changes the layout that a seed gives.
        GameObject& copy = _templates.empty() ? GetEngine().CreateObject("Point", &Object())
                                              : GetEngine().Instantiate(*random.Pick(_templates), &Object());
        const float y = point->y + _height;
        // With a grid of 0.5, a height of 1.3 becomes 1.5.
        copy.SetPosition({point->x, _grid > 0 ? std::round(y / _grid) * _grid : y, point->z});
        copy.SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        copy.SetLocalScale(copy.LocalScale() * random.Range(_scale.x, _scale.y));
        ++placed;
    }
    if (placed < _count)
        throw DataError(fmt::format("{}: Scatter found room for only {} of {}", Object().Path(), placed, _count));
}

std::optional<Vector3> Scatter::Settle(const Ground& ground, Vector2 place) const
{
    // Snapping comes first, so that the height and all the tests belong to the final place. With a
    // grid of 2, 3.2 moves to 4, which can lie a little outside the radius.
    if (_grid > 0)
        place = glm::round(place / _grid) * _grid;
    const std::optional<GroundSpot> spot = ground.At(place);
    if (!spot)
        return std::nullopt;
    const Vector3 point(place.x, spot->Height, place.y);
    const auto isPaint = [&](Color paint) { return IsShadeOf(spot->Paint, paint); };
    const auto isCrowded = [&](const Handle<GameObject>& parent) { return HasChildNear(*parent, point, _clearance); };
    // An empty paint list accepts any ground. The physics queries come last, so they run only for
    // points that passed the rest.
    if ((!_paints.empty() && std::ranges::none_of(_paints, isPaint)) || HasChildNear(Object(), point, _spacing) ||
        std::ranges::any_of(_avoided, isCrowded) || !IsClearOfScenery(ground, point))
        return std::nullopt;
    return point;
}

bool Scatter::IsClearOfScenery(const Ground& ground, Vector3 point) const
{
    Physics& physics = GetEngine().Get<Physics>();
    const auto isGround = [&](const Collider* collider) { return &collider->Object() == &ground.Object(); };
    // A sphere alone would miss the roof over a point, and the hollow mesh around it.
    const auto cover = physics.Linecast(point + Axis::Up * Headroom, point);
    // The first thing hit on the way down must be the ground itself, or nothing.
    return (!cover || isGround(cover->Struck)) &&
           std::ranges::all_of(physics.OverlapSphere(point, _clearance), isGround);
}

} // namespace vexmoor
