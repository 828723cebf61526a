/*
 * Places each row that the feed announces under the container object read from the scene fields,
 * by listening for ShowInfoRow on the binder it shares with the controller.
 */
#include "hud/killfeed/GameEventsInfoView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Rect.h"

namespace vexmoor
{

VX_COMPONENT(GameEventsInfoView);

void GameEventsInfoView::ReadFields(FieldReader& fields)
{
    fields.Require("gameEventsInfo", _gameEventsInfo);
}

void GameEventsInfoView::BinderInitialize()
{
    _binder.AddListenerObject(EGameEventsInfoLogicUnit::ShowInfoRow,
                              [this](GameObject& row) { ui::Rect::Of(row).AttachTo(*_gameEventsInfo); });
}

} // namespace vexmoor
