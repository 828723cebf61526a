#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

/// Decides who touches whom. Layers play no part in that: they only filter casts.
enum class EContactGroup
{
    /// Ground, buildings, props and barrels: stops characters and bullets.
    World,
    /// Stops characters only. A World collider on the layer "Invisible Obstacle" counts as this.
    Obstacle,
    /// The capsule that a character moves with.
    Character,
    BodyPart,
    Bullet,
    /// Touches nothing; only casts find it.
    Weapon
};
BOOST_DESCRIBE_ENUM(EContactGroup, World, Obstacle, Character, BodyPart, Bullet, Weapon)

/// Whether it is what characters walk on and against.
constexpr bool IsScenery(EContactGroup group)
{
    return group == EContactGroup::World || group == EContactGroup::Obstacle;
}

/// Whether something moving in the first group is stopped by a collider of the second.
constexpr bool IsStoppedBy(EContactGroup mover, EContactGroup other)
{
    using enum EContactGroup;
    switch (mover)
    {
    case World:
    case Character:
        return IsScenery(other) || other == Character;
    case Bullet:
        return other == World || other == BodyPart;
    default:
        return false;
    }
}

} // namespace vexmoor
