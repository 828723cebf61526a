/*
 * Turns the player's profile into one JSON text under a single key of the store, and back again.
 * Load falls back to a default profile when the stored text is empty, and both ways of making a
 * profile attach the store that Save needs.
 */
#include "frame/profile/SharedData.h"

#include "engine/core/JsonMapping.h"
#include "engine/core/Random.h"
#include "frame/profile/IPlayerPrefsSecure.h"

namespace vexmoor
{

// Save writes the members listed here, so a field left out of the list is lost between runs.
BOOST_DESCRIBE_STRUCT(SharedData, (),
                      (PreferredRegion, GameUiLayoutMode, MaxLeague, MusicVolume, SoundVolume, GamesCount,
                       PlayerDangerInternal, PlayerDangerPublic, QualitySettings, PlayerNickname, SkinName,
                       SystemLanguage, Kills, Deaths, CountShowCustomVideo, ViewFilterPreset))

namespace
{

constexpr float DefaultVolume = 0.5f;

/// Unlike the data tables, the profile keeps enums as numbers and an unset text as null.
template <class T> Json StoredForm(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return value.empty() ? Json() : Json(value);
    else
        return ToJson(value);
}

} // namespace

SharedData SharedData::GetDefault(IPlayerPrefsSecure& store, Random& random)
{
    SharedData data;
    data.PreferredRegion = RegionCode::none;
    data.MusicVolume = DefaultVolume;
    data.SoundVolume = DefaultVolume;
    data.PlayerDangerInternal = DangerMinValue;
    data.PlayerDangerPublic = DangerMinValue;
    // The number has four digits, as in Player4821.
    data.PlayerNickname = fmt::format("Player{}", random.Range(1000, 9999));
    data.SkinName = "TrainingSoldier";
    data.SetPlayerPrefs(store);
    return data;
}

void SharedData::Save()
{
    // A profile that was merely default-constructed has no store until SetPlayerPrefs is called.
    if (!_store)
        throw std::logic_error("Error. SharedData has no store to save to.");
    Json json;
    ForEachMember<SharedData>([&](const char* name, auto field) { json.Set(name, StoredForm(this->*field)); });
    // The JSON is complete before the listeners run, so a field that one of them changes is not
    // part of this write and needs another Save.
    OnChange();
    _store->SetString(PlayerPrefsKey, json.Dump());
}

SharedData SharedDataLoader::Load()
{
    const std::string text = _store.GetString(SharedData::PlayerPrefsKey);
    if (text.empty())
        return SharedData::GetDefault(_store, _random);

    auto data = FromJsonText<SharedData>(text, {.Source = "The saved profile"});
    data.SetPlayerPrefs(_store);
    // Raises a stored rating that lies below the minimum: 400 becomes 1000, while 1350 stays as it
    // is.
    data.PlayerDangerInternal = std::max(data.PlayerDangerInternal, SharedData::DangerMinValue);
    data.PlayerDangerPublic = std::max(data.PlayerDangerPublic, SharedData::DangerMinValue);
    return data;
}

} // namespace vexmoor
