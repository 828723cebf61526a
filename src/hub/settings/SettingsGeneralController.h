/*
 * Declares the controller of the general page, which handles no back button and keeps old values
 * of its own for analytics reports.
 */
#pragma once

#include "hub/settings/SettingsPage.h"

namespace vexmoor
{

class IAnalyticsEvents;
class INicknameValidator;
class SharedData;

class SettingsGeneralController final : public SettingsPage<ISettingsGeneralController>
{
public:
    SettingsGeneralController(Engine& engine, INicknameValidator& validator, SharedData& sharedData,
                              IAudioController& audio, IAnalyticsEvents& analytics);

    void Initialize() override;
    void SetSoundsVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    void Show() override;
    void Close() override;

private:
    void BinderInitialize() override;
    void AfterPress(ESettingsWindowResult result) override;
    void RestoreQuality();
    void OnChangeQuality(int index);
    void OnChangeMusicVolume(float volume);
    void OnChangeSoundsVolume(float volume);
    void OnChangeNicknamePressed(const std::string& text);
    // Reached from the button when the text differs from the stored nickname, and directly from
    // the end of an edit.
    void ChangeNickname(const std::string& text);

    Engine& _engine;
    INicknameValidator& _validator;
    SharedData& _sharedData;
    IAnalyticsEvents& _analytics;
    // Set in Initialize and again at each closing of the page.
    std::string _oldNicknameForAnalytics;
    // Set in Initialize and again at each opening, so a report spans the current visit.
    float _oldMusicVolumeForAnalytics = 0;
    float _oldSoundsVolumeForAnalytics = 0;
};

} // namespace vexmoor
