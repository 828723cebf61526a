/*
 * Fills one feed row and counts down its time on screen. Fill() starts the timer, OnUpdate() runs
 * it down, and Despawn() ends the showing, whether the time ran out or the feed needed the place.
 */
#include "hud/killfeed/GameEventsInfoRowView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

VX_COMPONENT(GameEventsInfoRowView);

void GameEventsInfoRowView::ReadFields(FieldReader& fields)
{
    fields.Require("playerSenderText", _playerSenderText)
        .Require("playerTargetText", _playerTargetText)
        .Require("iconImage", _iconImage);
}

void GameEventsInfoRowView::Fill(const GameEventInfo& info)
{
    // A join or an exit has one name, on the far side of the icon.
    const bool isKill = info.EventType != EGameEvent::PlayerJoin && info.EventType != EGameEvent::PlayerLeave;
    _playerSenderText->Object().SetActive(isKill);
    _playerSenderText->SetText(isKill ? info.PlayerSender : "");
    _playerTargetText->SetText(isKill ? info.PlayerTarget : info.PlayerSender);
    _iconImage->SetSprite(info.Icon);
    _timer = ShowTimeDuration;
}

void GameEventsInfoRowView::OnUpdate(float deltaTime)
{
    // An empty timer stops the test here, so a row that is not being shown never despawns itself.
    if (_timer && (*_timer -= deltaTime) <= 0)
        Despawn();
}

void GameEventsInfoRowView::Despawn()
{
    _timer.reset();
    if (_pool)
        _pool->Despawn(Object());
    // The callback is moved out before it runs, so a later Despawn() cannot run it again.
    if (Action<> onDespawn = std::exchange(_onDespawn, {}))
        onDespawn();
}

} // namespace vexmoor
