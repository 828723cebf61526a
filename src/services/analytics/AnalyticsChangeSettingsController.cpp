/*
 * Collects the settings a player changed as pairs of old and new values and turns them into
 * analytics parameters. The setters just record; whether something counts as a change is decided
 * in Changes, which both WasChanged and GetParameters use, so the two cannot disagree. Volumes are
 * the exception: they are compared at once and kept as flags.
 */
#include "services/analytics/AnalyticsChangeSettingsController.h"

namespace vexmoor
{

void AnalyticsChangeSettingsController::ChangeNickname(std::string_view oldNick, std::string_view newNick)
{
    _data.Nickname = OldAndNew(oldNick, newNick);
}

void AnalyticsChangeSettingsController::ChangeLanguage(std::string_view oldLanguage, std::string_view newLanguage)
{
    _data.Language = OldAndNew(oldLanguage, newLanguage);
}

void AnalyticsChangeSettingsController::ChangeServer(std::string_view oldServer, std::string_view newServer)
{
    _data.Server = OldAndNew(oldServer, newServer);
}

void AnalyticsChangeSettingsController::ChangeControls(std::string_view oldControls, std::string_view newControls)
{
    _data.Controls = OldAndNew(oldControls, newControls);
}

void AnalyticsChangeSettingsController::ChangeMusicVolume(float oldMusicVolume, float newMusicVolume)
{
    // The event tells that the volume changed, not by how much, so the values are not kept.
    _data.MusicVolumeChanged = oldMusicVolume != newMusicVolume;
}

void AnalyticsChangeSettingsController::ChangeSoundVolume(float oldSoundsVolume, float newSoundsVolume)
{
    _data.SoundVolumeChanged = oldSoundsVolume != newSoundsVolume;
}

void AnalyticsChangeSettingsController::ChangeQualitySettings(std::string_view oldQualitySettings,
                                                              std::string_view newQualitySettings)
{
    _data.QualitySettings = OldAndNew(oldQualitySettings, newQualitySettings);
}

AnalyticsParameters AnalyticsChangeSettingsController::GetParameters() const
{
    AnalyticsParameters parameters = Changes();
    // The source is added here and not in Changes, whose empty result means that nothing was
    // changed.
    parameters.emplace_back("source", _currentScene);
    return parameters;
}

AnalyticsParameters AnalyticsChangeSettingsController::Changes() const
{
    AnalyticsParameters changes;
    const auto addPair = [&](const std::string& name, const OldAndNew& values) {
        // An untouched setting holds two empty strings and is skipped like one set to its old
        // value. Language "en" to "de" gives old_language "en" and new_language "de".
        if (values.first == values.second)
            return;
        changes.emplace_back("old_" + name, values.first);
        changes.emplace_back("new_" + name, values.second);
    };
    addPair("name", _data.Nickname);
    addPair("language", _data.Language);
    addPair("server", _data.Server);
    addPair("control", _data.Controls);
    // Sent only when true; an unchanged volume leaves no parameter.
    if (_data.MusicVolumeChanged)
        changes.emplace_back("music_volume", true);
    if (_data.SoundVolumeChanged)
        changes.emplace_back("sound_volume", true);
    addPair("quality_settings", _data.QualitySettings);
    return changes;
}

} // namespace vexmoor
