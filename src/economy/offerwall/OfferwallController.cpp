#include "economy/offerwall/OfferwallController.h"

#include "frame/buildinfo/IPlayerSettingsDataProvider.h"

namespace vexmoor
{

void OfferwallController::Initialize()
{
    _playerSettings.GetPlayerSettings({this, [this](const PlayerSettingsData&) { Check(); }});
}

void OfferwallController::SubscribeOfferwallResultState(Action<bool> onResult)
{
    if (_isCheckFinished)
        onResult(_currentOffer != nullptr);
    else
        _onResult = std::move(onResult);
}

void OfferwallController::Check()
{
    if (!_externalOffers.IsLoaded() && !_externalOffers.IsLoadFail())
    {
        _externalOffers.OnLoaded.RemoveAll(this);
        _externalOffers.OnLoaded += {this, &OfferwallController::Check};
    }
    // Choosing an offer is where the check would go on; the offerwall chooses none.
}

} // namespace vexmoor
