#pragma once

#include "engine/core/Math.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class ICharacter;
class Random;

/// A point to aim at. Its holder updates it once a frame before reading it.
class ILockTarget : public virtual IUpdatable
{
public:
    virtual Vector3 Position() const = 0;

    /// The aim input that has been spent against the lock; only its holder uses this.
    float UnlockMagniture = 0;
};

/// Leads a moving character and wanders around it, as a hand would.
class LockTarget final : public ILockTarget
{
public:
    static constexpr float DefaultDispersion = 0.3f;

    /// A dispersion of 0 stands for the default.
    LockTarget(const ICharacter& owner, const ICharacter& target, float dispersion, Random& random);

    Vector3 Position() const override { return _position; }
    void CustomUpdate(float deltaTime) override;

private:
    const ICharacter& _owner;
    const ICharacter& _target;
    Random& _random;
    float _dispersion;
    Vector3 _position;
    float _counter = 0;
    Vector3 _nextOffset;
    Vector3 _previousOffset;
};

} // namespace vexmoor
