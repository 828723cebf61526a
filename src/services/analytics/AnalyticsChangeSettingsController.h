/*
 * Declares the collector behind the settings event. Its setters fill one data struct, from which
 * the answer to WasChanged and the parameters are worked out on request, while the scene is stored
 * apart from it.
 */
#pragma once

#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

class AnalyticsChangeSettingsController final : public IAnalyticsChangeSettingsController
{
public:
    // Worked out anew at each call, so it follows the latest setter without a flag to keep in
    // step.
    bool WasChanged() const override { return !Changes().empty(); }
    void ChangeNickname(std::string_view oldNick, std::string_view newNick) override;
    void ChangeLanguage(std::string_view oldLanguage, std::string_view newLanguage) override;
    void ChangeServer(std::string_view oldServer, std::string_view newServer) override;
    void ChangeControls(std::string_view oldControls, std::string_view newControls) override;
    void ChangeMusicVolume(float oldMusicVolume, float newMusicVolume) override;
    void ChangeSoundVolume(float oldSoundsVolume, float newSoundsVolume) override;
    void ChangeQualitySettings(std::string_view oldQualitySettings, std::string_view newQualitySettings) override;
    void SetCurrentScene(std::string_view currentScene) override { _currentScene = currentScene; }
    AnalyticsParameters GetParameters() const override;
    // The scene lies outside _data and so survives this.
    void Clear() override { _data = {}; }

private:
    using OldAndNew = std::pair<std::string, std::string>;

    // The default state means "no change": equal pairs and false flags. A new field must keep to
    // that, or Clear would leave a change behind.
    struct AnalyticsChangeSettingsData
    {
        OldAndNew Nickname;
        OldAndNew Language;
        OldAndNew Server;
        OldAndNew Controls;
        OldAndNew QualitySettings;
        bool MusicVolumeChanged = false;
        bool SoundVolumeChanged = false;
    };

    AnalyticsParameters Changes() const;

    AnalyticsChangeSettingsData _data;
    std::string _currentScene;
};

} // namespace vexmoor
