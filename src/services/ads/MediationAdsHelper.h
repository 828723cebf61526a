#pragma once

namespace vexmoor
{

struct AdErrorInfo;

/// What the ads controller and its units share.
struct MediationAdsHelper
{
    /// The delay doubles with each attempt up to this one: 2, 4, 8, 16, 32 and 64 seconds.
    static constexpr int LastLongerAttempt = 6;

    bool IsLoggingEnabled = true;
    bool IsVerboseLoggingEnabled = true;

    static float RetryDelay(int attempt);
    void LogError(const AdErrorInfo& errorInfo) const;
};

} // namespace vexmoor
