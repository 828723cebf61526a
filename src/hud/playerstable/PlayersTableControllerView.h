/*
 * Declares the view that shows or hides the scoreboard, collects its rows under one content object
 * and displays the player count, all driven by events.
 */
#pragma once

#include "frame/binder/View.h"
#include "hud/playerstable/IPlayersTableController.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Text;
} // namespace ui

class PlayersTableControllerView final : public View<EPlayersTableLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    // Switched on and off as a whole.
    Handle<GameObject> _playersTable;
    Handle<GameObject> _playersTableContent;
    Handle<ui::Button> _openButton;
    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _backgroundButton;
    Handle<ui::Text> _numberOfPlayersText;
};

} // namespace vexmoor
