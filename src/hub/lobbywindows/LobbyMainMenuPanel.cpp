/*
 * Fades the panel through the Fader on its own object, which must be there because
 * RequireComponent asks for it.
 */
#include "hub/lobbywindows/LobbyMainMenuPanel.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace vexmoor
{

VX_COMPONENT(LobbyMainMenuPanel);

void LobbyMainMenuPanel::Show()
{
    Object().RequireComponent<ui::Fader>().Show();
}

void LobbyMainMenuPanel::Close()
{
    Object().RequireComponent<ui::Fader>().Hide();
}

} // namespace vexmoor
