/*
 * Works out the wait before a retry and writes SDK errors to the log for the ads controller and
 * its units.
 */
#include "services/ads/MediationAdsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/outside/IAdsSdk.h"

#include <algorithm>

namespace vexmoor
{

float MediationAdsHelper::RetryDelay(int attempt)
{
    // Attempt 3 gives 1 << 3 = 8 seconds and attempt 10 gives 1 << 6 = 64. The cap also keeps the
    // shift within an int, since the units count their attempts without limit. Attempts must not
    // be negative.
    return static_cast<float>(1 << std::min(attempt, LastLongerAttempt));
}

void MediationAdsHelper::LogError(const AdErrorInfo& errorInfo) const
{
    // Silences only these reports. The verbose switch is separate and is handed to the SDK by the
    // controller.
    if (!IsLoggingEnabled)
        return;
    const AdWaterfallInfo& waterfall = errorInfo.Waterfall;
    Log::Error("Ad mediation SDK error: {}\n"
               "Message: {};\n"
               "WaterfallInfo: name: {};\ntestName: {};\nlatency: {} ms;\nnetworkResponse: {};\n"
               "AdLoadFailureInfo: {};\n"
               "MediatedNetworkErrorCode: {};\n"
               "MediationNetworkErrorMessage: {}",
               errorInfo.Code, errorInfo.Message, waterfall.Name, waterfall.TestName, waterfall.LatencyMilliseconds,
               Join(waterfall.NetworkResponses, ";"), errorInfo.AdLoadFailureInfo, errorInfo.MediatedNetworkErrorCode,
               errorInfo.MediatedNetworkErrorMessage);
}

} // namespace vexmoor
