/*
 * Holds the state of one character, player or bot, behind the model interface. Movement, view and
 * visibility values are simply stored; health, armor, position and death go through methods that
 * check them or raise events. The maxima limit nothing here: health of 120 beside a maximum of 100
 * is accepted. Health starts at zero, so SetHp has to come before the character can live or take
 * damage.
 */
#pragma once

#include "contracts/characters/ICharacterModel.h"

#include <vector>

namespace vexmoor
{

class CharacterModel final : public ICharacterModel, public Tracked
{
public:
    /// The most health, and the most armor, of every player and bot.
    static constexpr int StandardMaxHp = 100;
    static constexpr int StandardMaxArmor = 100;

    CharacterModel(std::string nickname, int maxHp, int maxArmor);

    const std::string& Nickname() const override { return _nickname; }
    int Hp() const override { return _hp; }
    int MaxHp() const override { return _maxHp; }
    int Armor() const override { return _armor; }
    int MaxArmor() const override { return _maxArmor; }
    // Follows from health alone, so SetHp by itself kills or revives.
    bool IsLive() const override { return _hp > 0; }
    bool IsVisible() const override { return _isVisible; }
    Vector2 MoveDirection() const override { return _moveDirection; }
    Vector3 Position() const override { return _position; }
    Vector3 ViewPosition() const override { return _viewPosition; }
    Vector3 Velocity() const override { return _velocity; }
    Vector3 Rotation() const override { return _rotation; }
    Vector3 LookPoint() const override { return _lookPoint; }
    float MoveSpeed() const override { return _moveSpeed; }
    float MoveSpeedFactor() const override { return _moveSpeedFactor; }

    void SetHp(int hp) override;
    void SetMaxHp(int hp) override;
    void SetArmor(int armor) override;
    void SetMaxArmor(int armor) override;
    void SetMoveDirection(Vector2 direction) override { _moveDirection = direction; }
    void SetRotation(Vector3 rotation) override { _rotation = rotation; }
    // Raises OnChangePosition only when the flag is set and the point differs from the stored one.
    void SetPosition(Vector3 position, bool invokeOnChange) override;
    void SetViewPosition(Vector3 position) override { _viewPosition = position; }
    void SetVelocity(Vector3 velocity) override { _velocity = velocity; }
    void SetVisible(bool visible) override { _isVisible = visible; }
    void SetLookPoint(Vector3 lookPoint) override { _lookPoint = lookPoint; }
    void SetMoveSpeed(float moveSpeed) override { _moveSpeed = moveSpeed; }
    void SetMoveSpeedFactor(float factor) override { _moveSpeedFactor = factor; }

    // Negative damage throws, except on a dead character, for which the call returns first.
    void TakeDamage(int damage, EHitType hitType, EDamageType damageType, EWeaponType weaponType, int weaponId,
                    int damageOwnerId) override;
    // Kills whatever health and armor are left and reports the caller's assistants, not the
    // model's own. It does not check for an earlier death, so each call raises OnDie.
    void RaiseDieEvent(EHitType hitType, EWeaponType weaponType, EDamageType damageType, int damageOwnerId,
                       int weaponId, std::span<const int> assists) override;
    void Dispose() override;

private:
    void Die(EHitType hitType, EWeaponType weaponType, EDamageType damageType, int damageOwnerId, int weaponId,
             std::span<const int> assists);

    std::string _nickname;
    // Handlers of OnTakeDamage can see it below zero, as 10 less 40 gives -30, before Die sets it
    // to zero.
    int _hp = 0;
    int _maxHp;
    int _armor = 0;
    int _maxArmor;
    Vector2 _moveDirection;
    Vector3 _position;
    Vector3 _viewPosition;
    Vector3 _rotation;
    Vector3 _lookPoint;
    Vector3 _velocity;
    bool _isVisible = false;
    float _moveSpeed = 5;
    float _moveSpeedFactor = 1;
    /// Who has hurt it since its last death, in the order of their first hits.
    std::vector<int> _assists;
};

} // namespace vexmoor
