/*
 * Keeps a character's vitals and place, and turns damage into deaths. TakeDamage spends armor or
 * health, records the attacker and hands over to Die once health runs out; RaiseDieEvent reaches
 * the same Die without any damage. The setters of health and armor throw on a negative number
 * before they store anything.
 */
#include "characters/model/CharacterModel.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace vexmoor
{

namespace
{

int NotNegative(std::string_view name, int value)
{
    if (value < 0)
        throw std::invalid_argument(fmt::format("Error. {} value is negative: {}", name, value));
    return value;
}

} // namespace

CharacterModel::CharacterModel(std::string nickname, int maxHp, int maxArmor)
    : _nickname(std::move(nickname)), _maxHp(maxHp), _maxArmor(maxArmor)
{
}

// Zero makes the character dead for IsLive and TakeDamage but raises no OnDie.
void CharacterModel::SetHp(int hp)
{
    _hp = NotNegative("New Hp", hp);
}

void CharacterModel::SetMaxHp(int hp)
{
    _maxHp = NotNegative("New MaxHp", hp);
}

void CharacterModel::SetArmor(int armor)
{
    _armor = NotNegative("New Armor", armor);
}

void CharacterModel::SetMaxArmor(int armor)
{
    _maxArmor = NotNegative("New MaxArmor", armor);
}

void CharacterModel::SetPosition(Vector3 position, bool invokeOnChange)
{
    if (SamePoint(position, _position))
        return;
    _position = position;
    if (invokeOnChange)
        OnChangePosition(position);
}

// With 10 armor and 100 health, a weapon hit of 40 leaves 0 armor and 100 health, and the next one
// 60 health. Damage of another type goes past the armor.
void CharacterModel::TakeDamage(int damage, EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                                int weaponId, int damageOwnerId)
{
    if (_hp == 0)
        return;
    NotNegative("Damage", damage);

    // Even the last point of armor takes a whole hit.
    if (damageType == EDamageType::Weapon && _armor > 0)
        _armor = std::max(0, _armor - damage);
    else
        _hp -= damage;
    OnTakeDamage(hitType, damageType, weaponType, damageOwnerId, damage);

    if (_hp <= 0)
    {
        // The killer is no assistant in its own kill. Die gets a copy, since a handler of OnDie
        // may cause the list to change under the span.
        std::erase(_assists, damageOwnerId);
        Die(hitType, weaponType, damageType, damageOwnerId, weaponId, std::vector(_assists));
    }
    else if (std::ranges::find(_assists, damageOwnerId) == _assists.end())
        _assists.push_back(damageOwnerId);
}

void CharacterModel::RaiseDieEvent(EHitType hitType, EWeaponType weaponType, EDamageType damageType, int damageOwnerId,
                                   int weaponId, std::span<const int> assists)
{
    Die(hitType, weaponType, damageType, damageOwnerId, weaponId, assists);
}

void CharacterModel::Die(EHitType hitType, EWeaponType weaponType, EDamageType damageType, int damageOwnerId,
                         int weaponId, std::span<const int> assists)
{
    // Zero before the event, so handlers find the character dead and a hit from one of them does
    // nothing.
    _hp = 0;
    OnDie(hitType, damageType, weaponType, damageOwnerId, weaponId, assists);
    _assists.clear();
}

void CharacterModel::Dispose()
{
    OnDie.Clear();
    OnChangePosition.Clear();
}

} // namespace vexmoor
