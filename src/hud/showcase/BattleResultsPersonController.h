#pragma once

#include "engine/core/Handle.h"
#include "hud/showcase/IBattleResultsPerson.h"

#include <string>
#include <string_view>

namespace vexmoor
{

class Animator;
class Engine;
class GameObject;
class IInventoryItemFactory;
class INetworkConnector;
class IPlayerBuilder;
class IPlayerViewsFactory;
class IPoolWrapper;
class ISpawnPointProviderWalkingCamera;
class SharedData;
class ShotFlashHolder;

/// Builds the player's soldier for the results, once a battle: the worn skin holding the last weapon chosen, posed
/// in front of the results camera. By then the battle is over and the client is offline, so the figure is a local
/// player of its own that nobody else sees.
class BattleResultsPersonController final : public IBattleResultsPerson, public Tracked
{
public:
    static constexpr std::string_view DefaultWeaponName = "Fistattack";
    static constexpr std::string_view ShotAnimationName = "Fire";
    /// What the results camera renders.
    static constexpr std::string_view LayerNameForCamera = "Player";
    /// How far ahead of the figure it looks.
    static constexpr float LookDistance = 100;
    static constexpr int FigureHp = 100;

    BattleResultsPersonController(IPlayerViewsFactory& viewsFactory, SharedData& sharedData,
                                  IPlayerBuilder& playerBuilder, IInventoryItemFactory& itemFactory,
                                  ISpawnPointProviderWalkingCamera& cameraPoints, INetworkConnector& connector,
                                  IPoolWrapper& pool, Engine& engine)
        : _viewsFactory(viewsFactory), _sharedData(sharedData), _playerBuilder(playerBuilder),
          _itemFactory(itemFactory), _cameraPoints(cameraPoints), _connector(connector), _pool(pool), _engine(engine)
    {
    }

    void Initialize(IPlayer& localPlayer) override;
    void Show() override;
    void Close() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void OnChangeCurrentWeapon(const std::string& weaponName);
    void BuildBody();
    void ArmFigure();
    void PlaceMainCamera();
    void OnShotButtonPress();

    IPlayerViewsFactory& _viewsFactory;
    SharedData& _sharedData;
    IPlayerBuilder& _playerBuilder;
    IInventoryItemFactory& _itemFactory;
    ISpawnPointProviderWalkingCamera& _cameraPoints;
    INetworkConnector& _connector;
    IPoolWrapper& _pool;
    Engine& _engine;

    IPlayer* _localPlayer = nullptr;
    /// Stays set after Close: the figure is built once a battle.
    bool _isShow = false;
    std::string _currentWeaponName{DefaultWeaponName};
    IPlayer* _player = nullptr;
    Handle<Animator> _currentWeaponAnimator;
    Handle<ShotFlashHolder> _currentWeaponShotFlashHolder;
};

} // namespace vexmoor
