#pragma once

#include "contracts/economy/IOfferwall.h"
#include "engine/core/Handle.h"

namespace vexmoor
{

class IPlayerSettingsDataProvider;
struct PlayerSettingsData;

/// Waits for the build's settings and the remote offer list, and then chooses no offer: the offerwall is switched off,
/// so no offer is shown and the result is never told.
class OfferwallController final : public Tracked, public IOfferwallController
{
public:
    OfferwallController(IPlayerSettingsDataProvider& playerSettings, IOfferwallExternalDataProvider& externalOffers)
        : _playerSettings(playerSettings), _externalOffers(externalOffers)
    {
    }

    void Initialize() override;
    void SubscribeOfferwallResultState(Action<bool> onResult) override;

private:
    void Check();

    IPlayerSettingsDataProvider& _playerSettings;
    IOfferwallExternalDataProvider& _externalOffers;
    const OfferItemData* _currentOffer = nullptr;
    bool _isCheckFinished = false;
    Action<bool> _onResult;
};

} // namespace vexmoor
