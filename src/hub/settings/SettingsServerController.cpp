/*
 * Lists the server regions with their pings and moves the player to another one on request.
 * InitializeRegions makes a waiting row for each region, CustomUpdate asks for pings at a fixed
 * interval, and ShowPings writes the answers into the rows and decides which can be pressed. A
 * pressed row closes the page and asks for confirmation; on a yes the region is saved, the
 * connection dropped and the login scene loaded.
 */
#include "hub/settings/SettingsServerController.h"

#include "frame/messagebox/IMessageBox.h"
#include "frame/pooling/IPoolWrapper.h"
#include "frame/profile/SharedData.h"
#include "hub/settings/SettingsServerView.h"
#include "services/analytics/AnalyticsCollectors.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = ESettingsServerLogicUnit;

SettingsServerController::SettingsServerController(SharedData& sharedData, ITranslator& translator,
                                                   IMessageBox& messageBox, IPoolWrapper& pool,
                                                   INetworkPingProvider<RegionCode>& pingProvider,
                                                   INetworkConnector& connector,
                                                   ISceneNavigation<ESceneType>& navigation, IAudioController& audio,
                                                   IAnalyticsEvents& analytics)
    : SettingsPage(audio), _sharedData(sharedData), _translator(translator), _messageBox(messageBox), _pool(pool),
      _pingProvider(pingProvider), _connector(connector), _navigation(navigation), _analytics(analytics)
{
}

void SettingsServerController::BinderInitialize()
{
    ReportOn(Unit::OpenButtonPressed, ESettingsWindowResult::OnOpen);
    ReportOn(Unit::BackButtonPressed, ESettingsWindowResult::OnBack);
    ReportOn(Unit::CloseButtonPressed, ESettingsWindowResult::OnClose);
    _binder.AddListenerObject(Unit::SelectRegion, this, &SettingsServerController::AskToChange);
}

void SettingsServerController::InitializeRegions(std::span<const RegionCode> regions)
{
    _regions.assign(regions.begin(), regions.end());
    for (const RegionCode region : regions)
    {
        auto& row = _pool.SpawnView<SelectRegionRowView>("RegionRow");
        row.SetRegion(region);
        row.SetPing(SelectRegionRowView::Waiting);
        // A row cannot be pressed until a ping above zero has come in for it.
        row.SetInteractable(false);
        _binder.InvokeEvent(Unit::AttachRegionRow, row);
        _rows[region] = row;
    }
}

void SettingsServerController::Show()
{
    _binder.InvokeEvent(Unit::Open);
}

void SettingsServerController::Close()
{
    _binder.InvokeEvent(Unit::Close);
}

// The interval is also the time limit passed with the request. The countdown restarts at the full
// interval, so the overshoot of the last frame is dropped. Nothing here looks at whether the page
// is shown.
void SettingsServerController::CustomUpdate(float deltaTime)
{
    _pingTimer -= deltaTime;
    if (_pingTimer > 0)
        return;
    _pingTimer = UpdatePingTimeout;
    _pingProvider.GetPings(_regions, {this, &SettingsServerController::ShowPings}, UpdatePingTimeout);
}

void SettingsServerController::Dispose()
{
    // The base call drops the subscriber, on which the last step of AskToChange depends after a
    // confirmed move.
    SettingsPage::Dispose();
    // A measurement under way ends with the scene.
    _pingProvider.Dispose();
}

void SettingsServerController::ShowPings(const INetworkPingProvider<RegionCode>::Pings& pings)
{
    if (!pings)
    {
        // Having no answer at all blocks every row that still exists; an answer that merely leaves
        // a region out does not touch that region's row.
        for (const auto& [region, row] : _rows)
            if (SelectRegionRowView* view = row.Get())
            {
                view->SetPing(SelectRegionRowView::Unknown);
                view->SetInteractable(false);
            }
        return;
    }
    // An answer may come in while the page is being torn down: rows that are gone are passed over.
    for (const auto& [region, ping] : *pings)
        if (const auto row = _rows.find(region); row != _rows.end())
            if (SelectRegionRowView* view = row->second.Get())
            {
                view->SetPing(ping);
                // A ping of 45 frees the row of another region; the preferred region's row shows
                // its ping but stays blocked, and a ping of 0 blocks any row.
                view->SetInteractable(region != _sharedData.PreferredRegion && ping > 0);
            }
}

void SettingsServerController::AskToChange(RegionCode region)
{
    // Calls the subscriber directly instead of using ReportOn, so the close result goes out before
    // the box is shown and AfterPress does not run.
    _onResult(ESettingsWindowResult::OnClose);
    _audio.PlayClick();
    const auto onAnswer = [this, region](bool isConfirmed) {
        if (isConfirmed)
            MoveTo(region);
        // Leaving the scene has dropped the subscriber, so only a refusal opens the page again.
        _onResult(ESettingsWindowResult::OnOpen);
    };
    _messageBox.ShowRequestMessage(_translator.Get("CHANGE_REGION"),
                                   _translator.Format("CHANGE_REGION_MSG", ToUpper(EnumName(region))), {this, onAnswer},
                                   _translator.Get("OK"), _translator.Get("CANCEL"));
}

void SettingsServerController::MoveTo(RegionCode region)
{
    // Stored and saved before the login scene is loaded, so the new region is already in place
    // there; the old one is kept only for analytics.
    const RegionCode oldRegion = std::exchange(_sharedData.PreferredRegion, region);
    _sharedData.Save();
    _analytics.AnalyticsChangeSettingsController().ChangeServer(EnumName(oldRegion), EnumName(region));
    _analytics.SendEventChangeSettings();
    _connector.Disconnect();
    _navigation.LoadScene(ESceneType::Login);
}

} // namespace vexmoor
