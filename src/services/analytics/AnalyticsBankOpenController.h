/*
 * Collects the facts for an analytics event about opening the bank and returns them as parameters.
 * The setters may be called in any order before GetParameters, which leaves the state as it is.
 * Clear is what separates one opening from the next.
 */
#pragma once

#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

class AnalyticsBankOpenController final : public IAnalyticsBankOpenController
{
public:
    void SetPlayerData(int respect, int kills, int deaths) override
    {
        _respect = respect;
        _kills = kills;
        _deaths = deaths;
    }

    void SetSource(const std::string& source) override { _source = source; }
    void FlipTab() override { _flipTab = true; }

    AnalyticsParameters GetParameters() const override
    {
        return {
            {"source", _source}, {"flip_tab", _flipTab}, {"respect", _respect}, {"kills", _kills}, {"deaths", _deaths}};
    }

    // Resets only what belongs to one opening. Respect, kills and deaths stay until the next
    // SetPlayerData.
    void Clear() override
    {
        _source.clear();
        _flipTab = false;
    }

private:
    std::string _source;
    bool _flipTab = false;
    int _respect = 0;
    int _kills = 0;
    int _deaths = 0;
};

} // namespace vexmoor
