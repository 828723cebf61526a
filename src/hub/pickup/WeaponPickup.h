#pragma once

// The hub's weapons lie on fixed spots. The crosshair's ray finds one within reach, and the action button swaps it for
// what the player holds: the held weapon is laid down where the taken one lay.

#include "contracts/weapons/IWeaponCollectorBase.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/core/Event.h"
#include "frame/binder/View.h"
#include "frame/common/IDisposable.h"

#include <span>

namespace vexmoor
{

class IAmmoFactory;
class ICameraControllerSwitcher;
class IPoolWrapper;
class IWeaponDataProvider;
class IWeaponFactory;
struct WeaponData;
enum class ECameraControllerType;

BOOST_DEFINE_ENUM_CLASS(ESpawnPointProviderWeaponObjectsLogicUnit, GetSpawnPoints)
BOOST_DEFINE_ENUM_CLASS(EWeaponSeekerLogicUnit, SetViewportValues, SetRayDistance, SetCurrentWeaponObject)

class ISpawnPointProviderWeaponObjects : public ILogic<ESpawnPointProviderWeaponObjectsLogicUnit>
{
public:
    virtual void Initialize() = 0;
    /// In the order found in the scene.
    virtual std::span<const SpawnPointInfo> GetAllSpawnPoints() const = 0;
};

class SpawnPointProviderWeaponObjectsController final : public ISpawnPointProviderWeaponObjects
{
public:
    void Initialize() override;
    std::span<const SpawnPointInfo> GetAllSpawnPoints() const override { return _spawnPointsInfo; }

private:
    void BinderInitialize() override;

    std::vector<SpawnPointInfo> _spawnPointsInfo;
};

/// Every active object below its parent is a spot.
class SpawnPointProviderWeaponObjectsView final : public View<ESpawnPointProviderWeaponObjectsLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    Handle<GameObject> _spawnPointsParent;
};

class IWeaponObjectsManager
{
public:
    virtual ~IWeaponObjectsManager() = default;

    /// Lays a random weapon on every spot.
    virtual void Initialize(GameObject& weaponParent) = 0;
    virtual void SpawnObject(std::string_view weaponName, Vector3 position, Quaternion rotation) = 0;
    /// Throws for an object that it did not lay out.
    virtual void DespawnObject(GameObject& weaponObject) = 0;
};

class WeaponObjectsManager final : public IWeaponObjectsManager
{
public:
    WeaponObjectsManager(IWeaponDataProvider& weapons, ISpawnPointProviderWeaponObjects& spots, IPoolWrapper& pool)
        : _weaponDataProvider(weapons), _spawnPointProviderWeaponObjects(spots), _poolWrapper(pool)
    {
    }

    void Initialize(GameObject& weaponParent) override;
    void SpawnObject(std::string_view weaponName, Vector3 position, Quaternion rotation) override;
    void DespawnObject(GameObject& weaponObject) override;

private:
    IWeaponDataProvider& _weaponDataProvider;
    ISpawnPointProviderWeaponObjects& _spawnPointProviderWeaponObjects;
    IPoolWrapper& _poolWrapper;
    std::vector<Handle<GameObject>> _spawnedObjects;
    Handle<GameObject> _weaponParent;
};

class IWeaponSeeker : public ILogic<EWeaponSeekerLogicUnit>, public virtual IDisposable
{
public:
    /// Whether a weapon now lies under the crosshair.
    Event<bool> OnChangeWeaponUnderCursor;

    virtual GameObject* CurrentWeaponObject() const = 0;
    virtual void Initialize() = 0;
};

class WeaponSeeker final : public IWeaponSeeker, public Tracked
{
public:
    explicit WeaponSeeker(ICameraControllerSwitcher& cameras) : _cameraControllerSwitcher(cameras) {}

    GameObject* CurrentWeaponObject() const override { return _currentWeaponObject.Get(); }
    void Initialize() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void ApplyCamera(ECameraControllerType type);

    ICameraControllerSwitcher& _cameraControllerSwitcher;
    Handle<GameObject> _currentWeaponObject;
};

/// Casts the main camera's ray every frame; what it finds is news only when it changes.
class WeaponSeekerView final : public View<EWeaponSeekerLogicUnit>
{
private:
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;
    void SetCurrent(GameObject* object);

    float _rayDistance = 0;
    Vector3 _viewportValues;
    Handle<GameObject> _currentWeaponObject;
};

class WeaponCollectorBase final : public IWeaponCollectorBase
{
public:
    WeaponCollectorBase(IWeaponSeeker& seeker, IWeaponFactory& weaponFactory, IWeaponDataProvider& weapons,
                        IAmmoFactory& ammoFactory, IWeaponObjectsManager& objects)
        : _weaponSeeker(seeker), _weaponFactory(weaponFactory), _weaponDataProvider(weapons), _ammoFactory(ammoFactory),
          _weaponObjectsManager(objects)
    {
    }

    void Initialize(IPlayer& localPlayer) override;
    void TryToCollectWeapon() override;

private:
    IWeaponSeeker& _weaponSeeker;
    IWeaponFactory& _weaponFactory;
    IWeaponDataProvider& _weaponDataProvider;
    IAmmoFactory& _ammoFactory;
    IWeaponObjectsManager& _weaponObjectsManager;
    IPlayer* _localPlayer = nullptr;
    std::vector<const WeaponData*> _weaponInfos;
};

} // namespace vexmoor
