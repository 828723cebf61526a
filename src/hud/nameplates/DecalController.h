/*
 * Declares the nameplate logic, which the rest of the HUD drives through IDecalController and
 * which reaches its view only by binder events.
 */
#pragma once

#include "engine/core/Handle.h"
#include "hud/nameplates/IDecalController.h"

#include <map>

namespace vexmoor
{

class DecalView;
class ICharacter;
class ICharactersStorage;
class IPoolWrapper;

class DecalController final : public IDecalController, public Tracked
{
public:
    static constexpr float DefaultDistanceForDraw = 50;
    static constexpr std::string_view DecalPrefabName = "PlayerDecal";

    DecalController(ICharactersStorage& characters, IPoolWrapper& pool);

    void SetVisible(bool isVisible) override;
    void SetVisibleNickname(bool isVisible) override;
    void SetVisibleHp(bool isVisible) override;
    void SetMaxDistanceForDraw(float distance) override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void UpdateDecals();

    ICharactersStorage& _characters;
    IPoolWrapper& _pool;
    // One entry per character, the local player excepted. The plates belong to the pool, so a
    // handle may turn out empty and is tested before each use.
    std::map<ICharacter*, Handle<DecalView>> _characterDecals;
    /// The local human player, who has no nameplate.
    ICharacter* _localCharacter = nullptr;
    bool _isVisible = true;
    bool _isVisibleHp = true;
    bool _isVisibleNickname = true;
    // Kept for plates that are spawned later, like the three flags above.
    float _maxDistanceForDraw = DefaultDistanceForDraw;
};

} // namespace vexmoor
