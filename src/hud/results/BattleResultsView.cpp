/*
 * Binds the results window's widgets to the units it shares with its controller. ReadFields fills
 * the handles, then BinderInitialize turns clicks into outgoing units and incoming units into
 * changes of text, colour and visibility. No decision is taken here: which panel is up and what it
 * says comes from the other side of the binder.
 */
#include "hud/results/BattleResultsView.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

using Unit = EBattleResultsLogicUnit;

VX_COMPONENT(BattleResultsView);

// Has to run before BinderInitialize, which dereferences the buttons at once. The quoted names are
// the lookup keys, so a renamed key must change in the component's data as well.
void BattleResultsView::ReadFields(FieldReader& fields)
{
    fields.Require("resultsTable", _resultsTable)
        .Require("background", _background)
        .Require("figureCamera", _figureCamera)
        .Require("headerText", _headerText)
        .Require("rankText", _rankText)
        .Require("killsText", _killsText)
        .Require("rewardText", _rewardText)
        .Require("dangerChange", _dangerChange)
        .Require("totalDanger", _totalDanger)
        .Require("dangerRewardText", _dangerRewardText)
        .Require("totalDangerText", _totalDangerText)
        .Require("okButton", _okButton)
        .Require("closeButton", _closeButton)
        .Require("rewardButton", _rewardButton)
        .Require("rewardWindow", _rewardWindow)
        .Require("doubleRewardText", _doubleRewardText)
        .Require("takeDoubleRewardButton", _takeDoubleRewardButton)
        .Require("interstitialRewardWindow", _interstitialRewardWindow)
        .Require("interstitialRewardText", _interstitialRewardText)
        .Require("takeInterstitialRewardButton", _takeInterstitialRewardButton)
        .Require("winTextColor", _winTextColor)
        .Require("loseTextColor", _loseTextColor)
        .Require("winBackColor", _winBackColor)
        .Require("loseBackColor", _loseBackColor);
}

void BattleResultsView::BinderInitialize()
{
    // The view forwards the press and changes nothing itself; a panel closes when the matching
    // unit comes back.
    _okButton->OnClick += _binder.Invoker(Unit::OkButtonPress);
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPress);
    _rewardButton->OnClick += _binder.Invoker(Unit::RewardButtonPress);
    _takeDoubleRewardButton->OnClick += _binder.Invoker(Unit::TakeDoubleRewardButtonPress);
    _takeInterstitialRewardButton->OnClick += _binder.Invoker(Unit::TakeInterstitialRewardButtonPress);

    // Builds one listener per label. It captures the member handle itself, not the setter's local
    // name for it, so the listener stays valid after this method returns, for as long as the view
    // lives, and looks the label up at the time of the call.
    const auto textSetter = [](Handle<ui::Text>& text) {
        return [&text](const std::string& value) { text->SetText(value); };
    };

    _binder.AddListenerObject(Unit::Show, this, &BattleResultsView::Show);
    _binder.AddListenerObject(Unit::Hide, [this] { _resultsTable->SetActive(false); });
    _binder.AddListenerObject(Unit::SetKillsText, textSetter(_killsText));
    _binder.AddListenerObject(Unit::SetRewardText, textSetter(_rewardText));
    _binder.AddListenerObject(Unit::SetDangerRewardText, textSetter(_dangerRewardText));
    _binder.AddListenerObject(Unit::SetTotalDangerText, textSetter(_totalDangerText));
    // The change and the total are separate objects but go up and down together, so one flag
    // drives both.
    _binder.AddListenerObject(Unit::SetDangerSectionState, [this](bool shown) {
        _dangerChange->SetActive(shown);
        _totalDanger->SetActive(shown);
    });
    // A button is a component, so hiding it means switching off the object that carries it.
    _binder.AddListenerObject(Unit::SetRewardButtonState,
                              [this](bool shown) { _rewardButton->Object().SetActive(shown); });
    // The text goes in before the window comes up, so an earlier amount is not seen. The
    // interstitial window below keeps the same order.
    _binder.AddListenerObject(Unit::OpenRewardWindow, [this](const std::string& reward) {
        _doubleRewardText->SetText(reward);
        _rewardWindow->SetActive(true);
    });
    _binder.AddListenerObject(Unit::CloseRewardWindow, [this] { _rewardWindow->SetActive(false); });
    _binder.AddListenerObject(Unit::ShowInterstitialRewardWindow, [this](const std::string& reward) {
        _interstitialRewardText->SetText(reward);
        _interstitialRewardWindow->SetActive(true);
    });
    _binder.AddListenerObject(Unit::CloseInterstitialRewardWindow,
                              [this] { _interstitialRewardWindow->SetActive(false); });
}

// Fills in the outcome. Kills, reward and danger figures have units of their own and are left as
// they are here.
void BattleResultsView::Show(const BattleResultsData& data)
{
    _resultsTable->SetActive(true);
    _rankText->SetText(data.TopRankString);
    _headerText->SetText(data.ResultMessage);
    // One flag picks both colour pairs: a lost battle gives _loseTextColor to the header and the
    // rank, and _loseBackColor to the background and the figure's camera.
    const Color text = data.IsWinned ? _winTextColor : _loseTextColor;
    _headerText->SetColor(text);
    _rankText->SetColor(text);
    const Color back = data.IsWinned ? _winBackColor : _loseBackColor;
    _background->SetColor(back);
    // The camera clears to the table's own background colour, so the figure's picture does not
    // stand out as a differently coloured box.
    _figureCamera->SetClearColor(back);
}

} // namespace vexmoor
