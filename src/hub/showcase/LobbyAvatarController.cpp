/*
 * Keeps one hidden model for each added skin and shows the selected one with a random weapon.
 * AddPlayerModel spawns and prepares a model, binds its animation and records both under the
 * skin's name. SelectModel swaps the weapon in that record, then tells the animation and the input
 * about it. Initialize has to come first, because models are attached to the parent it sets.
 */
#include "hub/showcase/LobbyAvatarController.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/economy/ISkins.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hub/showcase/LobbyAvatarAnimation.h"
#include "network/objects/NetworkView.h"
#include "network/objects/RotationSync.h"
#include "weapons/model/WeaponPoints.h"

namespace vexmoor
{

namespace
{

/// Where a model stands under the showcase's anchor.
constexpr Vector3 ModelPlace{1, 1, 1};

// Does nothing if the object lacks the component, so models with and without it can be treated
// alike.
template <class T> void RemoveComponent(GameObject& object)
{
    if (T* component = object.GetComponent<T>())
        component->Destroy();
}

} // namespace

LobbyAvatarController::LobbyAvatarController(IPoolWrapper& pool, ISkinAvatarInputController& input, Random& dice)
    : _pool(pool), _input(input), _dice(dice)
{
}

LobbyAvatarController::~LobbyAvatarController() = default;

void LobbyAvatarController::AddPlayerModel(const ShopSkinData& skin)
{
    GameObject* model = _pool.Spawn(skin.Name);
    if (!model)
        throw std::invalid_argument("Error. No model for skin " + skin.Name + ".");
    _models[skin.Name] = model;
    if (auto* body = model->GetComponent<RigidBody>())
        body->SetUseGravity(false);
    model->SetActive(false);
    // A figure on a showcase is nobody's in a room.
    RemoveComponent<NetworkView>(*model);
    RemoveComponent<RotationSync>(*model);

    // The unique_ptr keeps the controller at a fixed address when the vector grows, so the raw
    // pointer stored in _skinModels stays valid.
    auto& animation = *_animations.emplace_back(std::make_unique<LobbyAvatarAnimationController>());
    BinderExtension::Bind(animation, model->GetOrAddComponent<LobbyAvatarAnimationView>());
    _skinModels[skin.Name] = {.ModelObject = model,
                              .AnimationController = &animation,
                              .AvatarTransformPoins = model->GetComponent<AvatarTransformPoints>()};

    // Attached before the pose is written, so scale, place and rotation count from the anchor.
    model->SetParent(_parent.Get(), EKeep::LocalPose);
    model->SetLocalScale(Vector3(1));
    model->SetLocalPosition(ModelPlace);
    model->SetLocalRotation(Quaternion());
}

// An unknown name matches no model, so the loop hides them all before the lookup throws.
void LobbyAvatarController::SelectModel(const std::string& name)
{
    for (auto& [skin, model] : _models)
        if (model)
            model->SetActive(skin == name);

    const auto found = _skinModels.find(name);
    if (found == _skinModels.end())
        throw std::invalid_argument("Error. No skin data for model " + name + ".");
    SkinModelData& data = found->second;

    // Drawn afresh each time, so the same weapon can come twice in a row.
    const ShowcaseWeapon& drawn = _dice.Pick(ShowcaseWeapons);
    // The new weapon is spawned before the old one goes back, so a failed spawn leaves the record
    // with its old weapon.
    GameObject* weapon = _pool.Spawn(drawn.Template);
    if (!weapon)
        throw std::invalid_argument("Error. The showcase cannot spawn the weapon " + std::string(drawn.Template) + ".");
    if (data.WeaponObject)
        _pool.Despawn(*data.WeaponObject);
    data.WeaponObject = weapon;
    data.WeaponCooldown = drawn.Cooldown;

    weapon->SetParent(&data.AvatarTransformPoins->RequireTransform(ETransformPointKeys::ThirdPersonWeaponPivot),
                      EKeep::LocalPose);
    weapon->SetLocalPosition({});
    weapon->SetLocalEulerAngles({});
    // The weapon brings hands of its own, which are hidden because the figure's hands hold it.
    if (auto* points = weapon->GetComponent<WeaponPoints>())
        points->GetHands().SetActive(false);

    // The weapon must hang on its pivot by now, as the view searches there for the grip points.
    // The input comes last because it copies the record, weapon and cooldown included.
    data.AnimationController->OnWeaponChange();
    _input.SetCurrentSkinModelData(data);
}

} // namespace vexmoor
