/*
 * Declares the local and the remote source of offers. The local one is filled by the time LoadData
 * returns, while the remote one is asked by LoadData and filled later in OnAnswer, which then
 * raises OnLoaded. A null offer or a count of 0 from the remote source can therefore also mean
 * that no answer has come yet.
 */
#pragma once

#include "contracts/economy/IOfferwall.h"
#include "engine/core/Handle.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;
class IExternalConfigProvider;
class ISecurityDataProvider;

class OfferwallInternalDataProvider final : public IOfferwallInternalDataProvider
{
public:
    explicit OfferwallInternalDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view path) override;
    int OffersCount() const override { return static_cast<int>(_offers.size()); }
    const OfferItemData* GetOffer(int id) const override;

private:
    IEngineResourceProvider& _resources;
    std::vector<OfferItemData> _offers;
};

/// The offers of the remote document; none until it has been downloaded and opened.
class OfferwallExternalDataProvider final : public Tracked, public IOfferwallExternalDataProvider
{
public:
    OfferwallExternalDataProvider(IExternalConfigProvider& configs, ISecurityDataProvider& security,
                                  IEngineResourceProvider& resources)
        : _configs(configs), _security(security), _resources(resources)
    {
    }

    // An empty list that was read correctly still counts as loaded.
    bool IsLoaded() const override { return _offers.has_value(); }
    // Before the first answer both this and IsLoaded are false, which is how a caller recognises
    // that it must wait.
    bool IsLoadFail() const override { return _wasAnswered && !_offers; }
    void LoadData() override;
    int OffersCount() const override { return _offers ? static_cast<int>(_offers->size()) : 0; }
    const OfferItemData* GetOffer(int id) const override;
    void Dispose() override { OnLoaded.Clear(); }

private:
    void OnAnswer(bool success, const std::string& envelope);

    IExternalConfigProvider& _configs;
    ISecurityDataProvider& _security;
    IEngineResourceProvider& _resources;
    std::optional<std::vector<OfferItemData>> _offers;
    bool _wasAnswered = false;
};

} // namespace vexmoor
