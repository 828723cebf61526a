#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

/// What the player asked of a settings page; the general page has no way back.
enum class ESettingsWindowResult
{
    OnOpen,
    OnClose,
    OnBack
};
using ESettingsGeneralWindowResult = ESettingsWindowResult;
using ESettingsControlsWindowResult = ESettingsWindowResult;

/// A page of the settings. It never opens or closes itself: its scene's window state machine does.
class ISettingsWindow : public IWindow, public virtual IDisposable
{
public:
    /// Replaces the earlier subscriber.
    virtual void SubscribeWindowResult(Action<ESettingsWindowResult> onResult) = 0;
};

BOOST_DEFINE_ENUM_CLASS(ESettingsGeneralLogicUnit, Open, Close, OpenButtonPressed, CloseButtonPressed,
                        ChangeNicknamePressed, ChangeSoundsVolume, ChangeMusicVolume, SetNicknameInputText,
                        SetNicknameErrorText, SetFocusInputField, EndEditNickname, SetQualityLevel, SetQualityLevelMax,
                        OnChangeQuality)

/// Nickname, volumes and graphics quality.
class ISettingsGeneralController : public ISettingsWindow, public ILogic<ESettingsGeneralLogicUnit>
{
public:
    /// Shows the stored values, and puts the stored quality level in force.
    virtual void Initialize() = 0;
    // These two only move the sliders.
    virtual void SetSoundsVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

BOOST_DEFINE_ENUM_CLASS(ESettingsControlsLogicUnit, Show, Close, OpenButtonPressed, BackButtonPressed,
                        CloseButtonPressed, DefaultLayoutButtonPressed, AlternateLayoutButtonPressed, SelectButton)

/// The choice between the two layouts of the HUD.
class ISettingsControlsController : public ISettingsWindow, public ILogic<ESettingsControlsLogicUnit>
{
};

} // namespace vexmoor
