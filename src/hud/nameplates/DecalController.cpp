/*
 * Keeps pooled nameplates over the characters other than the local player. A change in the
 * character storage runs UpdateDecals, which gives back the plates of characters that left and
 * spawns plates for newcomers. CustomUpdate then feeds each plate its character's health, head
 * point and distance. The setters store a value as well as passing it on, so that plates spawned
 * later start with it. The destruction of the view reaches Dispose through the binder and ends the
 * subscription.
 */
#include "hud/nameplates/DecalController.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/nameplates/DecalView.h"

namespace vexmoor
{

DecalController::DecalController(ICharactersStorage& characters, IPoolWrapper& pool)
    : _characters(characters), _pool(pool)
{
    _characters.OnChange += {this, &DecalController::UpdateDecals};
}

void DecalController::BinderInitialize()
{
    _binder.AddListenerObject(EDecalLogicUnit::DestroyByView, [this] { Dispose(); });
}

void DecalController::UpdateDecals()
{
    const auto characters = _characters.GetCharacters();
    std::erase_if(_characterDecals, [&](const auto& entry) {
        if (std::ranges::find(characters, entry.first) != characters.end())
            return false;
        // An empty handle has no plate to give back, but its entry still leaves the map.
        if (entry.second)
            _pool.Despawn(entry.second->Object());
        return true;
    });

    for (ICharacter* character : characters)
    {
        // Only newcomers get past this check. One that found the pool spent has no entry, so it is
        // tried again at the next change.
        if (_characterDecals.contains(character))
            continue;
        if (character->IsLocalPlayer())
        {
            _localCharacter = character;
            continue;
        }
        GameObject* object = _pool.Spawn(DecalPrefabName);
        // With the pool spent, the character goes without a nameplate.
        if (!object)
            continue;
        auto& decal = object->RequireComponent<DecalView>();
        // A pooled plate may have served another character, and the setters reach only plates
        // already in the map, so a new one is given every current setting here.
        decal.SetNickname(character->Model().Nickname());
        decal.SetVisibleHp(_isVisibleHp);
        decal.SetVisibleNickname(_isVisibleNickname);
        decal.SetMaxDistanceForDraw(_maxDistanceForDraw);
        _characterDecals.emplace(character, decal);
        _binder.InvokeEvent(EDecalLogicUnit::AddNewDecal, *object);
        // While nameplates are off, no frame places this one: it would stand where it was made.
        object->SetActive(_isVisible);
    }
}

void DecalController::SetVisible(bool isVisible)
{
    _isVisible = isVisible;
    // Switching on activates every plate at once; the next CustomUpdate hides those that should
    // not be seen.
    for (const auto& [character, decal] : _characterDecals)
        if (decal)
            decal->Object().SetActive(isVisible);
}

void DecalController::SetVisibleNickname(bool isVisible)
{
    _isVisibleNickname = isVisible;
    for (const auto& [character, decal] : _characterDecals)
        if (decal)
            decal->SetVisibleNickname(isVisible);
}

void DecalController::SetVisibleHp(bool isVisible)
{
    _isVisibleHp = isVisible;
    for (const auto& [character, decal] : _characterDecals)
        if (decal)
            decal->SetVisibleHp(isVisible);
}

void DecalController::SetMaxDistanceForDraw(float distance)
{
    _maxDistanceForDraw = distance;
    for (const auto& [character, decal] : _characterDecals)
        if (decal)
            decal->SetMaxDistanceForDraw(distance);
}

void DecalController::CustomUpdate(float deltaTime)
{
    if (!_isVisible)
        return;
    for (const auto& [character, decal] : _characterDecals)
    {
        if (!decal)
            continue;
        const ICharacterModel& model = character->Model();
        if (!model.IsLive() || !model.IsVisible())
        {
            // This lasts only while the character is dead or invisible: UpdatePosition decides
            // again on the first update after that.
            decal->Object().SetActive(false);
            continue;
        }
        // Until a local player has been met, the distance is taken between the character's
        // position and its own model's.
        const Vector3 from = _localCharacter ? _localCharacter->Position() : model.Position();
        const float distance = Length(character->Position() - from);
        decal->UpdateHp(model.Hp(), model.MaxHp(), deltaTime);
        decal->UpdatePosition(model.ViewPosition(), distance);
    }
}

void DecalController::Dispose()
{
    _characters.OnChange -= {this, &DecalController::UpdateDecals};
}

} // namespace vexmoor
