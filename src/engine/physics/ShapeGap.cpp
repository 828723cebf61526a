/*
 * Measures the gap between two convex shapes with Bullet's GJK and EPA solvers. GapBetween wraps
 * each shape in a ConvexView, which answers the solver's repeated question of which point lies
 * furthest in a direction. It first asks for the distance between the cores, without margins, and
 * turns to the penetration search only when the cores are too close to give a usable direction.
 */
#include "engine/physics/BulletMath.h"
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <array>
#include <cmath>

namespace vexmoor
{

namespace
{

/// Shows a shape to Bullet's distance solver. A capsule is its centre line, with the radius as the margin.
class ConvexView final : public btConvexInternalShape
{
public:
    explicit ConvexView(const Shape& shape)
        : _shape(shape), _axes{ToBullet(shape.Axes[0]), ToBullet(shape.Axes[1]), ToBullet(shape.Axes[2])}
    {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = shape.Kind == EShape::Capsule ? static_cast<btScalar>(shape.Radius) : 0.0;
    }

    // No rotation, because the support points already come out along the shape's world axes and
    // would be turned twice.
    btTransform Place() const { return btTransform(btMatrix3x3::getIdentity(), ToBullet(_shape.Center)); }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override
    {
        const btVector3 along = towards.dot3(_axes[0], _axes[1], _axes[2]);
        // A triangle's axes are its corners, so the largest of the three dot products picks the
        // furthest corner.
        if (_shape.Kind == EShape::Triangle)
            return _axes[along.maxAxis()];
        const btVector3 half = ToBullet(_shape.Half);
        const btVector3 end = _axes[1] * std::copysign(half.y(), along.y());
        if (_shape.Kind == EShape::Box)
            return end + _axes[0] * std::copysign(half.x(), along.x()) + _axes[2] * std::copysign(half.z(), along.z());
        const btVector3 outwards = _axes[0] * along.x() + _axes[2] * along.z();
        // Almost straight along a cylinder's axis, `outwards` has no length to normalise, and the
        // centre of the end serves as well as its rim.
        if (_shape.Kind == EShape::Capsule || outwards.fuzzyZero())
            return end;
        return end + outwards.normalized() * static_cast<btScalar>(_shape.Radius);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override
    {
        for (int i = 0; i < count; ++i)
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "ConvexView"; }

private:
    const Shape& _shape;
    std::array<btVector3, 3> _axes;
};

} // namespace

Gap GapBetween(const Shape& first, const Shape& second)
{
    // Below this the direction between two cores is noise.
    constexpr btScalar Touching = 1e-5;

    const ConvexView a(first);
    const ConvexView b(second);
    const btScalar margins = a.getMargin() + b.getMargin();
    const btVector3 guess = ToBullet(first.Center - second.Center);
    btGjkEpaSolver2::sResults result{};
    if (btGjkEpaSolver2::Distance(&a, a.Place(), &b, b.Place(), guess, result) && result.distance > Touching)
    {
        return {static_cast<float>(result.distance - margins), FromBullet(result.normal),
                FromBullet(result.witnesses[1] + result.normal * b.getMargin())};
    }
    // This search includes the margins itself, so they are not taken off again.
    if (btGjkEpaSolver2::Penetration(&a, a.Place(), &b, b.Place(), guess, result))
        return {static_cast<float>(result.distance), FromBullet(result.normal), FromBullet(result.witnesses[1])};
    return {static_cast<float>(-margins), {0.0f, 1.0f, 0.0f}, first.Center};
}

} // namespace vexmoor
