/*
 * Turns the scoreboard's logic events into changes on screen and its button clicks into logic
 * events. ReadFields fills the handles, and BinderInitialize then hooks them to the binder, so the
 * fields have to be read first. Apart from those handles the view keeps no state.
 */
#include "hud/playerstable/PlayersTableControllerView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

using Unit = EPlayersTableLogicUnit;

VX_COMPONENT(PlayersTableControllerView);

void PlayersTableControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("playersTable", _playersTable)
        .Require("playersTableContent", _playersTableContent)
        .Require("openButton", _openButton)
        .Require("closeButton", _closeButton)
        .Require("backgroundButton", _backgroundButton)
        .Require("numberOfPlayersText", _numberOfPlayersText);
}

void PlayersTableControllerView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Show, [this] { _playersTable->SetActive(true); });
    _binder.AddListenerObject(Unit::Hide, [this] { _playersTable->SetActive(false); });
    // The row is only given a new parent here; its texts and colour are set through
    // PlayersTableRowView.
    _binder.AddListenerObject(Unit::AddInfo,
                              [this](GameObject& row) { ui::Rect::Of(row).AttachTo(*_playersTableContent); });
    _binder.AddListenerObject(Unit::SetNumberOfPlayers, [this](int count) {
        _numberOfPlayersText->SetText("Number of players: " + std::to_string(count));
    });
    _openButton->OnClick += _binder.Invoker(Unit::OpenButtonPressed);
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPressed);
    // A click outside the table raises the same event as the close button, so the logic can't tell
    // them apart.
    _backgroundButton->OnClick += _binder.Invoker(Unit::CloseButtonPressed);
}

} // namespace vexmoor
