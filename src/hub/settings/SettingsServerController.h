/*
 * Declares the region page: its events, its interface and the controller behind it. Events tie the
 * controller to SettingsServerView. Row views travel to the view with AttachRegionRow, and a
 * chosen RegionCode comes back with SelectRegion. Its services are held by reference, so they must
 * outlive the controller.
 */
#pragma once

#include "frame/navigation/ISceneNavigation.h"
#include "hub/settings/SettingsPage.h"
#include "network/connection/INetworkConnector.h"

namespace vexmoor
{

// These are named here just by reference or inside a Handle, so declarations are enough. Including
// the view's header instead would form a circle, because it includes this one.
class IAnalyticsEvents;
class IMessageBox;
class IPoolWrapper;
class ITranslator;
class SelectRegionRowView;
class SharedData;

using ESettingsServerWindowResult = ESettingsWindowResult;
// Each listener expects its own payload: SettingsServerView takes a SelectRegionRowView with
// AttachRegionRow and sends a RegionCode with SelectRegion.
BOOST_DEFINE_ENUM_CLASS(ESettingsServerLogicUnit, Open, Close, OpenButtonPressed, BackButtonPressed, CloseButtonPressed,
                        AttachRegionRow, SelectRegion)

/// The regions with their pings, which it measures for as long as its scene updates it.
class ISettingsServerController : public ISettingsWindow,
                                  public ILogic<ESettingsServerLogicUnit>,
                                  public virtual IUpdatable
{
public:
    // A span owns nothing: the codes must stay alive during the call, and keeping them longer
    // takes a copy.
    virtual void InitializeRegions(std::span<const RegionCode> regions) = 0;
};

class SettingsServerController final : public SettingsPage<ISettingsServerController>
{
public:
    static constexpr float UpdatePingTimeout = 3;

    SettingsServerController(SharedData& sharedData, ITranslator& translator, IMessageBox& messageBox,
                             IPoolWrapper& pool, INetworkPingProvider<RegionCode>& pingProvider,
                             INetworkConnector& connector, ISceneNavigation<ESceneType>& navigation,
                             IAudioController& audio, IAnalyticsEvents& analytics);

    void InitializeRegions(std::span<const RegionCode> regions) override;
    void Show() override;
    void Close() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void ShowPings(const INetworkPingProvider<RegionCode>::Pings& pings);
    void AskToChange(RegionCode region);
    void MoveTo(RegionCode region);

    SharedData& _sharedData;
    ITranslator& _translator;
    IMessageBox& _messageBox;
    IPoolWrapper& _pool;
    INetworkPingProvider<RegionCode>& _pingProvider;
    INetworkConnector& _connector;
    ISceneNavigation<ESceneType>& _navigation;
    IAnalyticsEvents& _analytics;
    std::vector<RegionCode> _regions;
    // Keyed by region, so a region has at most one row.
    std::map<RegionCode, Handle<SelectRegionRowView>> _rows;
    float _pingTimer = 0;
};

} // namespace vexmoor
