#pragma once

#include "engine/scene/Component.h"
#include "hud/killfeed/IGameEventsInfoController.h"

#include <optional>

namespace vexmoor
{

class IPoolWrapper;

namespace ui
{
class Image;
class Text;
} // namespace ui

/// One pooled row of the kill feed; it goes back to the pool by itself once it has been read.
class GameEventsInfoRowView final : public Component
{
public:
    static constexpr float ShowTimeDuration = 3.5f;

    void Initialize(IPoolWrapper& pool) { _pool = &pool; }
    void Fill(const GameEventInfo& info);
    /// Runs once, when the row goes back to the pool.
    void SetOnDespawn(Action<> onDespawn) { _onDespawn = std::move(onDespawn); }
    void Despawn();

    void ReadFields(FieldReader& fields) override;

private:
    void OnUpdate(float deltaTime) override;

    Handle<ui::Text> _playerSenderText;
    Handle<ui::Text> _playerTargetText;
    Handle<ui::Image> _iconImage;
    /// Seconds left on screen; none while the row is in the pool.
    std::optional<float> _timer;
    Action<> _onDespawn;
    IPoolWrapper* _pool = nullptr;
};

} // namespace vexmoor
