/*
 * Fills one scoreboard row with a player's name and statistics, and tints its images by whether
 * the row is the local player's.
 */
#include "hud/playerstable/PlayersTableRowView.h"

#include "contracts/characters/IStatisticContainer.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(PlayersTableRowView);

namespace
{

constexpr Color OwnRowColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color OtherRowColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

void PlayersTableRowView::ReadFields(FieldReader& fields)
{
    fields.Require("playerNameText", _playerNameText)
        .Require("playerKillsText", _playerKillsText)
        .Require("playerDeathsText", _playerDeathsText)
        .Require("playerAssistsText", _playerAssistsText)
        .Require("images", _images);
}

void PlayersTableRowView::SetData(const std::string& nickname, const IStatisticContainer& statistics)
{
    // The numbers are turned into text at this moment, so a later kill or death shows only after
    // another SetData call.
    _playerNameText->SetText(nickname);
    _playerKillsText->SetText(std::to_string(statistics.Kills()));
    _playerDeathsText->SetText(std::to_string(statistics.Deaths()));
    _playerAssistsText->SetText(std::to_string(statistics.Assists()));
}

void PlayersTableRowView::SetHighlighted(bool isHighlighted)
{
    // Both cases set a colour, because a reused row may still carry the tint of the player it
    // showed before.
    for (const Handle<ui::Image>& image : _images)
        image->SetColor(isHighlighted ? OwnRowColor : OtherRowColor);
}

} // namespace vexmoor
