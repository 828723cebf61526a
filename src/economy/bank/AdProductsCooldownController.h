#pragma once

#include "engine/device/DateTime.h"

#include <map>
#include <string>
#include <string_view>

namespace vexmoor
{

class IEngineTimeProvider;
class IPlayerPrefsSecure;

/// When each video product of the bank may be taken again. Its records are kept for good.
class IAdProductsCooldownController
{
public:
    virtual ~IAdProductsCooldownController() = default;

    /// Also true for a product that was never taken.
    virtual bool IsProductAvailable(const std::string& productId) const = 0;
    /// Rests the product from now on.
    virtual void UseProduct(const std::string& productId) = 0;
    /// Zero when it is available.
    virtual TimeSpan GetRemainingTime(const std::string& productId) const = 0;
    virtual void Save() = 0;
    /// Nothing stored leaves the rest times as they are.
    virtual void Load() = 0;
};

class AdProductsCooldownController final : public IAdProductsCooldownController
{
public:
    static constexpr std::string_view PrefsKey = "adproducts.cooldown";
    static constexpr std::chrono::hours CooldownInHours{4};

    AdProductsCooldownController(IPlayerPrefsSecure& store, IEngineTimeProvider& time) : _store(store), _time(time) {}

    bool IsProductAvailable(const std::string& productId) const override;
    void UseProduct(const std::string& productId) override;
    TimeSpan GetRemainingTime(const std::string& productId) const override;
    void Save() override;
    void Load() override;

private:
    IPlayerPrefsSecure& _store;
    IEngineTimeProvider& _time;
    std::map<std::string, DateTime> _availableAgain;
};

} // namespace vexmoor
