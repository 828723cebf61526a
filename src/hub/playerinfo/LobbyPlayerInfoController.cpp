/*
 * Passes changes of the player's profile and of the language to the name and respect panel, and
 * the name to the network connector as well. The constructor subscribes to both sources, and
 * Dispose has to undo both, because the callbacks hold this.
 */
#include "hub/playerinfo/LobbyPlayerInfoController.h"

#include "frame/profile/SharedData.h"
#include "network/connection/INetworkConnector.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = ELobbyPlayerInfoLogicUnit;

LobbyPlayerInfoController::LobbyPlayerInfoController(SharedData& sharedData, ITranslator& translator,
                                                     INetworkConnector& connector)
    : _sharedData(sharedData), _translator(translator), _connector(connector)
{
    sharedData.OnChange += {this, &LobbyPlayerInfoController::OnProfileChanged};
    // The view keeps the number itself, so a new language needs a redraw but no new value.
    translator.OnLanguageChange += {this, [this] { _binder.InvokeEvent(Unit::Retranslate); }};
}

void LobbyPlayerInfoController::BinderInitialize()
{
    // The view draws the respect through this translator, so it has to arrive before SetDanger
    // does.
    _binder.InvokeEvent(Unit::SetTranslator, _translator);
}

void LobbyPlayerInfoController::SetNickname(std::string_view /*nickname*/)
{
    _binder.InvokeEvent(Unit::SetNickname, _sharedData.PlayerNickname);
}

void LobbyPlayerInfoController::SetDanger(int danger)
{
    _binder.InvokeEvent(Unit::SetDanger, danger);
}

void LobbyPlayerInfoController::Dispose()
{
    _sharedData.OnChange.RemoveAll(this);
    _translator.OnLanguageChange.RemoveAll(this);
}

void LobbyPlayerInfoController::OnProfileChanged()
{
    SetNickname(_sharedData.PlayerNickname);
    _connector.SetNickname(_sharedData.PlayerNickname);
    SetDanger(_sharedData.PlayerDangerPublic);
}

} // namespace vexmoor
