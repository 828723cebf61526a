/*
 * Keeps a shown flag per offer id, with the launch number and total time of the last showing, as
 * plain members. The getters answer from those members, and SetOfferShowState changes only the
 * flags in memory.
 */
#pragma once

#include "contracts/economy/IOfferwall.h"
#include "economy/offerwall/BoolArray.h"

namespace vexmoor
{

class IPlayerPrefsSecure;

class OfferwallStorage final : public IOfferwallStorage
{
public:
    static constexpr std::string_view PrefsKey = "OfferwallStorage.Data";

    explicit OfferwallStorage(IPlayerPrefsSecure& store) : _store(store) {}

    int LastNumberLaunch() const override { return _lastNumberLaunch; }
    int LastTotalTime() const override { return _lastTotalTime; }
    /// Also reads the older form, which held the first 32 offers in one number.
    void Initialize() override;
    bool GetOfferShowState(int id) const override { return _showedOffers.Get(id); }
    void SetOfferShowState(int id, bool state) override { _showedOffers.Set(id, state); }
    void SetLastShow(int numberLaunch, int totalTime) override;
    void Save() override;

private:
    // Held by reference, so the store must outlive this object.
    IPlayerPrefsSecure& _store;
    BoolArray _showedOffers;
    // Both numbers read as zero on a fresh object.
    int _lastNumberLaunch = 0;
    int _lastTotalTime = 0;
};

} // namespace vexmoor
