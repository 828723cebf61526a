#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

#include <optional>
#include <string>

namespace vexmoor
{

namespace ui
{
class Rect;
class Text;
} // namespace ui

/// A pooled nameplate over a character: the nickname and the health, shrinking and rising with the distance.
class DecalView final : public Component
{
public:
    static constexpr float LerpSmoothing = 10;

    void SetNickname(const std::string& nickname);
    void SetVisibleNickname(bool isVisible);
    void SetVisibleHp(bool isVisible);
    void SetMaxDistanceForDraw(float distance) { _maxDistanceForDraw = distance; }
    /// Eases the shown health towards the character's.
    void UpdateHp(int hp, int maxHp, float deltaTime);
    /// Over the head point; hidden behind the camera and beyond the draw distance.
    void UpdatePosition(Vector3 point, float distance);

    /// The distance as the lens showed it at the last placement.
    float SeenDistance() const { return _seenDistance; }
    /// What the shown parts take up on the screen, the nickname as wide as its letters; none with both parts off.
    std::optional<ui::Box> InkedBox() const;
    /// A plate that a nearer one would overlap fades out, and back in once it stands clear.
    void FadeCovered(bool isCovered, float deltaTime);

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;

    float _yOffset = 0;
    float _increaseByDistance = 0;
    float _decreaseSizeByDistance = 0;
    Handle<GameObject> _nicknameObject;
    Handle<GameObject> _hpObject;
    Handle<ui::Text> _nicknameText;
    Handle<ui::Text> _hpText;
    std::optional<Vector2> _startSizeDelta;
    /// Counts up to a new character's health.
    float _currentDecalHp = 0;
    float _maxDistanceForDraw = 0;
    float _seenDistance = 0;
};

} // namespace vexmoor
