/*
 * Shows the nickname and the respect that the controller sends. The number is stored so that a
 * change of language can redraw the text without the number being sent again.
 */
#include "hub/playerinfo/LobbyPlayerInfoView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Text.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

VX_COMPONENT(LobbyPlayerInfoView);

using Unit = ELobbyPlayerInfoLogicUnit;

void LobbyPlayerInfoView::ReadFields(FieldReader& fields)
{
    fields.Require("nickname", _nickname).Require("respect", _respect);
}

void LobbyPlayerInfoView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetTranslator, [this](ITranslator& translator) { _translator = &translator; });
    _binder.AddListenerObject(Unit::SetNickname, [this](const std::string& nickname) { _nickname->SetText(nickname); });
    _binder.AddListenerObject(Unit::SetDanger, [this](int danger) {
        _danger = danger;
        DrawDanger();
    });
    _binder.AddListenerObject(Unit::Retranslate, this, &LobbyPlayerInfoView::DrawDanger);
}

// Needs SetTranslator to have come first. A danger of 12 gives the translated RESPECT word
// followed by ": 12".
void LobbyPlayerInfoView::DrawDanger() const
{
    _respect->SetText(fmt::format("{}: {}", _translator->Get("RESPECT"), _danger));
}

} // namespace vexmoor
