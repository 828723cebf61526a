#pragma once

#include "engine/input/Touch.h"
#include "engine/ui/Rect.h"

namespace vexmoor
{

/// The aim zone: feeds two axes with the pixels that one finger moved since the last frame. It reads the raw touches,
/// so a finger that holds a button in the zone aims as well.
class TouchControll final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;
    /// Or the axes would be read a frame late.
    bool RunsFirst() const override { return true; }

    bool MayAimFrom(Vector2 position) const;
    void Follow(const Touch& touch, float deltaTime);
    void SetAxes(Vector2 value);

    std::string _horizontalAxis = "Horizontal";
    std::string _verticalAxis = "Vertical";
    bool _invertY = false;
    Handle<ui::Rect> _takeBackpackWindow;
    std::optional<int> _fingerId;
    Vector2 _origin{};
};

} // namespace vexmoor
