/*
 * Keeps a character's counters in step with its network properties in both directions. Set changes
 * a figure, tells the local listeners and then sends it; a change that arrives goes through Read.
 * Without properties the figures work locally, and Dispose ends the subscriptions.
 */
#include "characters/player/StatisticContainer.h"

#include "engine/core/Log.h"
#include "network/properties/INetworkProperties.h"

#include <stdexcept>

namespace vexmoor
{

void StatisticContainer::Set(Figure& figure, int value)
{
    figure.Value = value;
    OnChange();
    if (_networkPlayerProperties)
        _networkPlayerProperties->SetProperty(figure.Key, figure.Value);
}

// Writes the figure directly, since Set would send back what was just received. A property without
// a value leaves the figure as it is.
void StatisticContainer::Read(Figure& figure) const
{
    const NetworkValue& value = _networkPlayerProperties->GetProperty(figure.Key);
    if (!value.IsNone())
        figure.Value = value.As<int>();
}

void StatisticContainer::SetNetworkPlayerProperties(INetworkProperties* networkPlayerProperties)
{
    if (!networkPlayerProperties)
        throw std::invalid_argument("Error. networkPlayerProperties should not be null");
    _networkPlayerProperties = networkPlayerProperties;
    for (Figure* figure : Figures())
    {
        // Guarded, because the first reading is part of a mirror's assembly, which a peer's bad value must not end.
        figure->Reader = {this, [this, figure] { Guarded([&] { Read(*figure); }); }};
        networkPlayerProperties->SubscribeChangeProperty(figure->Key, figure->Reader);
    }
}

void StatisticContainer::Dispose()
{
    OnChange.Clear();
    if (_networkPlayerProperties)
        for (const Figure* figure : Figures())
            _networkPlayerProperties->UnSubscribeChangeProperty(figure->Key, figure->Reader);
}

} // namespace vexmoor
