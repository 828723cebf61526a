#pragma once

#include "hub/showcase/ShowcaseAvatar.h"

#include <map>
#include <memory>

namespace vexmoor
{

class IPoolWrapper;
class LobbyAvatarAnimationController;
class Random;

/// The showcase's weapons: each selection draws one of them with equal chance.
struct ShowcaseWeapon
{
    std::string_view Template;
    /// Seconds between its shots.
    float Cooldown = 0;
};

inline constexpr ShowcaseWeapon ShowcaseWeapons[] = {
    {"M249", 0.1f}, {"SCARb", 0.15f}, {"MGLMK1S", 0.6f}, {"M82A1", 0.8f}, {"BenelliM4", 0.6f},
};

class LobbyAvatarController final : public ILobbyAvatarController
{
public:
    LobbyAvatarController(IPoolWrapper& pool, ISkinAvatarInputController& input, Random& dice);
    ~LobbyAvatarController() override;

    void Initialize(GameObject& parent) override { _parent = parent; }
    /// Once per skin: the model waits under the showcase, hidden.
    void AddPlayerModel(const ShopSkinData& skin) override;
    /// Shows that skin's model alone, with a newly drawn weapon.
    void SelectModel(const std::string& name) override;

private:
    IPoolWrapper& _pool;
    ISkinAvatarInputController& _input;
    Random& _dice;
    Handle<GameObject> _parent;
    std::map<std::string, SkinModelData, std::less<>> _skinModels;
    std::map<std::string, Handle<GameObject>, std::less<>> _models;
    std::vector<std::unique_ptr<LobbyAvatarAnimationController>> _animations;
};

} // namespace vexmoor
