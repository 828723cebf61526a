#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IHavePosition.h"

#include <boost/describe.hpp>
#include <span>
#include <string_view>

namespace vexmoor
{

/// How many barrels the master puts up, in every mode.
inline constexpr int StartBarrelsCount = 60;

BOOST_DEFINE_ENUM_CLASS(EBarrelType, Standard)

struct BarrelsData
{
    EBarrelType Type = EBarrelType::Standard;
    int Hp = 0;
    /// A factor, not a limit: someone right beside the barrel takes more.
    int MaxDamage = 0;
    float Radius = 0;
};
BOOST_DESCRIBE_STRUCT(BarrelsData, (), (Type, Hp, MaxDamage, Radius))

class IBarrelsInfoDataProvider
{
public:
    virtual ~IBarrelsInfoDataProvider() = default;

    virtual void LoadData(std::string_view assetPath) = 0;
    virtual const BarrelsData& GetBarrelData(EBarrelType barrelType) const = 0;
};

/// An explosive barrel. Its position is its identity on every client, and only the master counts its health.
class IBarrel : public virtual IHavePosition
{
public:
    /// Once, on the master, with the id of the bullet's owner.
    Event<IBarrel&, int> OnExplosion;

    /// It stays as it was made on a client that is not the master.
    virtual int Hp() const = 0;
    virtual bool IsExploded() const = 0;
    virtual void SetPosition(Vector3 position) = 0;
    /// Shows the blast and hurts the characters that this client owns. The wreck is removed a little later.
    virtual void Explode(int bulletOwnerId) = 0;
    /// Removes it at once, without a blast.
    virtual void Despawn() = 0;
};

/// Every barrel of the scene in the order of addition, fresh wrecks included.
class IBarrelsStorage : public virtual IDisposable
{
public:
    /// Each subscription is good for one raise.
    Event<> OnBarrelsCreated;
    Event<IBarrel&> OnAddBarrel;
    Event<IBarrel&> OnRemoveBarrel;

    virtual int Count() const = 0;
    /// Throws for null.
    virtual void Add(IBarrel* barrel) = 0;
    /// Throws for null.
    virtual void Remove(IBarrel* barrel) = 0;
    virtual IBarrel* GetBarrelByPosition(Vector3 position) const = 0;
    /// The live list.
    virtual std::span<IBarrel* const> GetBarrels() const = 0;
    virtual void RaiseOnBarrelsCreated() = 0;
};

/// What it makes is already in the storage.
class IBarrelsFactory
{
public:
    virtual ~IBarrelsFactory() = default;

    /// With the table's health, not yet placed.
    virtual IBarrel& CreateBarrelStart() = 0;
    virtual IBarrel& CreateBarrel(Vector3 position, int hp) = 0;
};

class IBarrelsSpawner
{
public:
    virtual ~IBarrelsSpawner() = default;

    /// For the master only.
    virtual void CreateAndSpawnBarrels(int count) = 0;
};

/// Keeps the barrels of all clients alike.
class IBarrelsSyncManager : public virtual IDisposable
{
public:
    virtual void Initialize() = 0;
    virtual void SendEventExplosion(IBarrel& barrel, int bulletOwnerId) = 0;
};

} // namespace vexmoor
