/*
 * Keeps which offers were shown, and the launch and running time of the last showing, in one saved
 * record. Initialize reads it; SetLastShow changes memory alone, so Save must follow for the
 * change to last.
 */
#include "economy/offerwall/OfferwallStorage.h"

#include "frame/profile/SavedRecord.h"

namespace vexmoor
{
namespace
{

// The words are unsigned 32-bit numbers; a wider integer carries them through JSON.
using StoredWord = int64_t;

struct StoredOfferwall
{
    // Optional fields tell a value missing from the record apart from a stored 0.
    std::optional<StoredWord> ShowedOffers;
    std::optional<std::vector<StoredWord>> ShowedOffersList;
    std::optional<int> LastNumberLaunch;
    std::optional<int> LastTotalTime;
};
BOOST_DESCRIBE_STRUCT(StoredOfferwall, (), (ShowedOffers, ShowedOffersList, LastNumberLaunch, LastTotalTime))

struct SavedOfferwall
{
    std::vector<StoredWord> ShowedOffersList;
    int LastNumberLaunch = 0;
    int LastTotalTime = 0;
};
BOOST_DESCRIBE_STRUCT(SavedOfferwall, (), (ShowedOffersList, LastNumberLaunch, LastTotalTime))

} // namespace

void OfferwallStorage::Initialize()
{
    _showedOffers = {};
    StoredOfferwall stored;
    LoadRecord(_store, PrefsKey, stored);
    if (stored.ShowedOffers)
        _showedOffers = BoolArray({static_cast<std::uint32_t>(*stored.ShowedOffers)});
    // The flags may be stored as one word or as a list. The list is read second and wins if both
    // are present; Save writes the list alone.
    if (stored.ShowedOffersList)
    {
        std::vector<std::uint32_t> words;
        // The cast keeps the low 32 bits, so a word stored as -1 comes back with all 32 flags set.
        for (const StoredWord word : *stored.ShowedOffersList)
            words.push_back(static_cast<std::uint32_t>(word));
        _showedOffers = BoolArray(std::move(words));
    }
    // A value missing from the record leaves the current one as it is.
    _lastNumberLaunch = stored.LastNumberLaunch.value_or(_lastNumberLaunch);
    _lastTotalTime = stored.LastTotalTime.value_or(_lastTotalTime);
}

void OfferwallStorage::SetLastShow(int numberLaunch, int totalTime)
{
    _lastNumberLaunch = numberLaunch;
    _lastTotalTime = totalTime;
}

void OfferwallStorage::Save()
{
    SavedOfferwall saved{.LastNumberLaunch = _lastNumberLaunch, .LastTotalTime = _lastTotalTime};
    for (const std::uint32_t word : _showedOffers.Words())
        saved.ShowedOffersList.push_back(word);
    SaveRecord(_store, PrefsKey, saved);
}

} // namespace vexmoor
