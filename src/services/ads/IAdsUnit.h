#pragma once

#include "services/ads/IAds.h"

namespace vexmoor
{

/// Keeps one ad of its kind loaded.
class IAdsUnit : public virtual IDisposable
{
public:
    virtual bool IsReady() = 0;
    virtual void Initialize() = 0;
    /// The completion runs once, and at once with Failed when no ad is ready.
    virtual void Show(Action<EShowResult> onCompleted) = 0;
};

class IAdsInterstitial : public virtual IAdsUnit
{
};

/// Asking it whether it is ready also requests an ad when it is not.
class IAdsRewarded : public virtual IAdsUnit
{
};

} // namespace vexmoor
