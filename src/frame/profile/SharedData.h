#pragma once

#include "engine/core/Event.h"
#include "frame/common/GameEnums.h"

#include <string>

namespace vexmoor
{

class IPlayerPrefsSecure;
class Random;

/// The player's profile and settings: one object for the whole run. Change a field, then Save.
class SharedData
{
public:
    static constexpr std::string_view PlayerPrefsKey = "SharedData";
    static constexpr int DangerMinValue = 1000;

    /// A new player's profile; it is not saved.
    static SharedData GetDefault(IPlayerPrefsSecure& store, Random& random);

    void SetPlayerPrefs(IPlayerPrefsSecure& store) { _store = &store; }
    /// Stores the fields as they are now; OnChange is raised before the store is written.
    void Save();

    Event<> OnChange;

    RegionCode PreferredRegion{};
    EGameUiLayoutMode GameUiLayoutMode{};
    /// The highest league whose reward has been taken.
    ELeagueType MaxLeague{};
    float MusicVolume = 0;
    float SoundVolume = 0;
    int GamesCount = 0;
    /// The skill rating for matchmaking and bots.
    int PlayerDangerInternal = 0;
    /// The skill rating that the player sees; it decides the league.
    int PlayerDangerPublic = 0;
    /// Empty until one is chosen.
    std::string QualitySettings;
    std::string PlayerNickname;
    std::string SkinName;
    /// Empty until one is chosen.
    std::string SystemLanguage;
    int Kills = 0;
    int Deaths = 0;
    int CountShowCustomVideo = 0;
    int ViewFilterPreset = 0;

private:
    IPlayerPrefsSecure* _store = nullptr;
};

class ISharedDataLoader
{
public:
    virtual ~ISharedDataLoader() = default;

    /// The stored profile, or a new one when there is none or its signature fails.
    virtual SharedData Load() = 0;
};

class SharedDataLoader final : public ISharedDataLoader
{
public:
    SharedDataLoader(IPlayerPrefsSecure& store, Random& random) : _store(store), _random(random) {}

    SharedData Load() override;

private:
    IPlayerPrefsSecure& _store;
    Random& _random;
};

} // namespace vexmoor
