/*
 * Draws the rank window: a row per league with its value band, the player's ratings, the reward
 * button and the debug controls. ReadFields collects the widgets, BinderInitialize ties them to
 * events, and the logic then sends InitializeView to fill the rows. Rows find their data by league
 * type, so their order in the template does not matter.
 */
#include "economy/rank/RankWindowView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/binder/ShowOn.h"

namespace vexmoor
{

VX_COMPONENT(RankWindowElement);
VX_COMPONENT(RankWindowView);

using Unit = ERankWindowLogicUnit;

void RankWindowElement::ReadFields(FieldReader& fields)
{
    fields.Require("league", _leagueType)
        .Require("values", _valuesText)
        .Require("button", _button)
        .Require("outline", _outline)
        .Require("icon", _iconImage);
}

void RankWindowElement::SetValuesText(const std::string& text)
{
    _valuesText->SetText(text);
}

// The outline and icon go together, while the button is set apart, because leagues above the
// player's stay pressable without being marked.
void RankWindowElement::SetState(bool selected, bool interactable)
{
    _outline->Object().SetActive(selected);
    _iconImage->Object().SetActive(selected);
    _button->SetInteractable(interactable);
}

void RankWindowView::ReadFields(FieldReader& fields)
{
    // The open button is the one optional field, hence Read instead of Require; its handle is
    // tested before use.
    fields.Require("rows", _leagueElements)
        .Read("open", _openButton)
        .Require("close", _closeButton)
        .Require("reward", _rewardButton)
        .Require("danger", _dangerText)
        .Require("addDanger", _addDangerButton)
        .Require("removeDanger", _removeDangerButton)
        .Require("internalDanger", _internalDanger)
        .Require("internalDangerText", _internalDangerText);
}

void RankWindowView::BinderInitialize()
{
    FadeOn(_binder, Object(), Unit::Show, Unit::Hide);
    _binder.AddListenerObject(Unit::InitializeView, this, &RankWindowView::InitializeRows);
    _binder.AddListenerObject(Unit::SetCurrentLeagueElement, [this](ELeagueType current) {
        // Sets each row on every change, so the old mark goes as the new one appears. If the third
        // of five leagues is current, the first two rows are locked, the third is marked, and the
        // third to fifth can be pressed. This relies on the enum rising with the leagues.
        for (const auto& row : _leagueElements)
            row->SetState(row->LeagueType() == current, row->LeagueType() >= current);
    });
    _binder.AddListenerObject(Unit::SetRewardButtonState,
                              [this](bool shown) { _rewardButton->Object().SetActive(shown); });
    _binder.AddListenerObject(Unit::SetInternalDangerVisible, [this](bool shown) {
        // These three form the debug controls and have to be switched together.
        _addDangerButton->Object().SetActive(shown);
        _removeDangerButton->Object().SetActive(shown);
        _internalDanger->SetActive(shown);
    });
    _binder.AddListenerObject(Unit::SetDangerText, [this](const std::string& text) { _dangerText->SetText(text); });
    _binder.AddListenerObject(Unit::SetInternalDangerText,
                              [this](const std::string& text) { _internalDangerText->SetText(text); });
    // Only the lobby has a button that opens the window.
    if (_openButton)
        _openButton->OnClick += _binder.Invoker(Unit::OpenButtonPress);
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPress);
    _rewardButton->OnClick += _binder.Invoker(Unit::RewardButtonPress);
    _addDangerButton->OnClick += _binder.Invoker(Unit::AddDangerButtonPress);
    _removeDangerButton->OnClick += _binder.Invoker(Unit::RemoveDangerButtonPress);
}

void RankWindowView::InitializeRows(std::span<const LeagueData> leagues)
{
    for (const auto& row : _leagueElements)
    {
        // A row whose league is not in the data throws, which leaves the rows after it unfilled. A
        // league without a row is simply passed over.
        const auto league = std::ranges::find(leagues, row->LeagueType(), &LeagueData::LeagueType);
        if (league == leagues.end())
            throw std::invalid_argument("Error. No such data in leaguesData");
        // The test is strict: a band from 1000 to 1999 reads "1000-1999", while one from 5000 to
        // 9999 reads "5000+".
        row->SetValuesText(league->HighValue < MaxValueToReplaceSymbol
                               ? fmt::format("{}-{}", league->LowValue, league->HighValue)
                               : fmt::format("{}+", league->LowValue));
    }
}

} // namespace vexmoor
