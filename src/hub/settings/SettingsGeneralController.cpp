/*
 * Applies and saves the player's nickname, volumes and graphics quality. Initialize pushes the
 * stored values to the view, and each accepted change comes back as a unit, is written to the
 * shared data, saved and reported to analytics beside an older value. The volume units serve both
 * directions: this controller and the view both listen to them, so setting a volume from code
 * moves the slider and stores the value in one step.
 */
#include "hub/settings/SettingsGeneralController.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "frame/login/INicknameValidator.h"
#include "frame/profile/SharedData.h"
#include "services/analytics/AnalyticsCollectors.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

namespace
{

using Unit = ESettingsGeneralLogicUnit;

float RoundToHundredths(float value)
{
    // Rounds on a scale of whole percent: 0.456 becomes 45.6, then 46, then 0.46.
    return static_cast<float>(RoundToInt(value * 100)) / 100;
}

} // namespace

SettingsGeneralController::SettingsGeneralController(Engine& engine, INicknameValidator& validator,
                                                     SharedData& sharedData, IAudioController& audio,
                                                     IAnalyticsEvents& analytics)
    : SettingsPage(audio), _engine(engine), _validator(validator), _sharedData(sharedData), _analytics(analytics)
{
}

void SettingsGeneralController::BinderInitialize()
{
    ReportOn(Unit::OpenButtonPressed, ESettingsWindowResult::OnOpen);
    ReportOn(Unit::CloseButtonPressed, ESettingsWindowResult::OnClose);
    _binder.AddListenerObject(Unit::ChangeNicknamePressed, this, &SettingsGeneralController::OnChangeNicknamePressed);
    _binder.AddListenerObject(Unit::EndEditNickname, this, &SettingsGeneralController::ChangeNickname);
    _binder.AddListenerObject(Unit::ChangeMusicVolume, this, &SettingsGeneralController::OnChangeMusicVolume);
    _binder.AddListenerObject(Unit::ChangeSoundsVolume, this, &SettingsGeneralController::OnChangeSoundsVolume);
    _binder.AddListenerObject(Unit::OnChangeQuality, this, &SettingsGeneralController::OnChangeQuality);
}

void SettingsGeneralController::Initialize()
{
    // The old values are copied first because the volume units sent below reach handlers that
    // report against them.
    _oldNicknameForAnalytics = _sharedData.PlayerNickname;
    _oldMusicVolumeForAnalytics = _sharedData.MusicVolume;
    _oldSoundsVolumeForAnalytics = _sharedData.SoundVolume;
    SetMusicVolume(_sharedData.MusicVolume);
    SetSoundsVolume(_sharedData.SoundVolume);
    RestoreQuality();
    _binder.InvokeEvent(Unit::SetNicknameInputText, _sharedData.PlayerNickname);
}

void SettingsGeneralController::SetSoundsVolume(float volume)
{
    _binder.InvokeEvent(Unit::ChangeSoundsVolume, volume);
}

void SettingsGeneralController::SetMusicVolume(float volume)
{
    _binder.InvokeEvent(Unit::ChangeMusicVolume, volume);
}

void SettingsGeneralController::Show()
{
    _binder.InvokeEvent(Unit::SetNicknameErrorText, "");
    _binder.InvokeEvent(Unit::Open);
}

void SettingsGeneralController::Close()
{
    _binder.InvokeEvent(Unit::Close);
}

void SettingsGeneralController::AfterPress(ESettingsWindowResult result)
{
    if (result == ESettingsWindowResult::OnOpen)
    {
        // Volumes are compared with their values at opening, however often the slider moves:
        // opened at 0.5 and dragged to 0.6 and then 0.7, the reports are 0.5 to 0.6 and 0.5 to
        // 0.7.
        _oldMusicVolumeForAnalytics = _sharedData.MusicVolume;
        _oldSoundsVolumeForAnalytics = _sharedData.SoundVolume;
    }
    else
    {
        _analytics.SendEventChangeSettings();
        // The nickname's old value moves on at closing, so several renames in one visit all report
        // the same earlier name.
        _oldNicknameForAnalytics = _sharedData.PlayerNickname;
    }
}

void SettingsGeneralController::RestoreQuality()
{
    auto& graphics = _engine.Get<Graphics>();
    // With no stored quality the engine's current level is stored. Otherwise the stored name is
    // looked up in the table and its position becomes the level; a name that is not there changes
    // nothing.
    if (_sharedData.QualitySettings.empty())
    {
        _sharedData.QualitySettings = QualityLevels.at(graphics.Quality()).Name;
        _sharedData.Save();
    }
    else if (const auto* stored = std::ranges::find(QualityLevels, _sharedData.QualitySettings, &QualityLevel::Name);
             stored != QualityLevels.end())
        graphics.SetQuality(static_cast<int>(stored - QualityLevels.begin()));
    // The range goes before the level, so the slider already reaches that far. The maximum is an
    // index: a table of four levels would give 3.
    _binder.InvokeEvent(Unit::SetQualityLevelMax, static_cast<int>(QualityLevels.size()) - 1);
    _binder.InvokeEvent(Unit::SetQualityLevel, graphics.Quality());
}

void SettingsGeneralController::OnChangeQuality(int index)
{
    // Also stops repeats: a dragged slider can round to the same index many times, and only a new
    // level name is reported, saved and applied.
    if (index < 0 || index >= std::ssize(QualityLevels) || QualityLevels.at(index).Name == _sharedData.QualitySettings)
        return;
    const std::string_view name = QualityLevels.at(index).Name;
    // Reported before the stored name is overwritten, as that name is the old value.
    _analytics.AnalyticsChangeSettingsController().ChangeQualitySettings(_sharedData.QualitySettings, name);
    _sharedData.QualitySettings = name;
    _sharedData.Save();
    _engine.Get<Graphics>().SetQuality(index);
}

void SettingsGeneralController::OnChangeMusicVolume(float volume)
{
    _sharedData.MusicVolume = RoundToHundredths(volume);
    _sharedData.Save();
    _analytics.AnalyticsChangeSettingsController().ChangeMusicVolume(_oldMusicVolumeForAnalytics,
                                                                     _sharedData.MusicVolume);
}

void SettingsGeneralController::OnChangeSoundsVolume(float volume)
{
    _sharedData.SoundVolume = RoundToHundredths(volume);
    _sharedData.Save();
    _analytics.AnalyticsChangeSettingsController().ChangeSoundVolume(_oldSoundsVolumeForAnalytics,
                                                                     _sharedData.SoundVolume);
}

void SettingsGeneralController::OnChangeNicknamePressed(const std::string& text)
{
    // An unchanged nickname is not validated or saved again; the press asks for focus on the field
    // instead.
    if (text == _sharedData.PlayerNickname)
        _binder.InvokeEvent(Unit::SetFocusInputField);
    else
        ChangeNickname(text);
}

void SettingsGeneralController::ChangeNickname(const std::string& text)
{
    std::string error;
    const bool isValid = _validator.Validate(text, error);
    _binder.InvokeEvent(Unit::SetNicknameErrorText, error);
    // A rejected text is replaced in the field by the stored nickname, which stays as it was.
    _binder.InvokeEvent(Unit::SetNicknameInputText, isValid ? text : _sharedData.PlayerNickname);
    if (isValid)
    {
        _sharedData.PlayerNickname = text;
        _sharedData.Save();
        _analytics.AnalyticsChangeSettingsController().ChangeNickname(_oldNicknameForAnalytics, text);
    }
    _audio.PlayClick();
}

} // namespace vexmoor
