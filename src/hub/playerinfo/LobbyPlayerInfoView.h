/*
 * Draws the player's nickname and respect, keeping the translator and the last number between
 * events for a redraw.
 */
#pragma once

#include "frame/binder/View.h"
#include "hub/playerinfo/LobbyPlayerInfoController.h"

namespace vexmoor
{

namespace ui
{
class Text;
}

class LobbyPlayerInfoView final : public View<ELobbyPlayerInfoLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;
    void DrawDanger() const;

    Handle<ui::Text> _nickname;
    Handle<ui::Text> _respect;
    // Not owned; null until SetTranslator arrives.
    const ITranslator* _translator = nullptr;
    int _danger = 0;
};

} // namespace vexmoor
