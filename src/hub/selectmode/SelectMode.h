#pragma once

#include "contracts/hub/LobbyWindowTypes.h"
#include "engine/ui/Button.h"
#include "frame/binder/View.h"
#include "frame/common/GameEnums.h"
#include "frame/windows/IWindow.h"
#include "services/analytics/AnalyticsUnits.h"

namespace vexmoor
{

class IAnalyticsEvents;
class IAudioController;
class IGameModeProvider;
class IStartModeGameController;

BOOST_DEFINE_ENUM_CLASS(ESelectModeLogicUnit, SetPolygonModeVisible, SetDeathmatchModeVisible, SetSurvivalModeVisible,
                        SurvivalButtonPress, DeathmatchButtonPress, PolygonButtonPress, CloseButtonPress, Show, Close)

/// The lobby's window that picks the mode a battle is fought in.
class ISelectModeController : public ILogic<ESelectModeLogicUnit>, public IWindow
{
public:
    virtual void SetOnStartGameCallback(Action<EGameMode> callback) = 0;
    /// Only the survival, deathmatch and range modes have a card; any other mode throws.
    virtual void SetGameModeVisible(EGameMode mode, bool visible) = 0;
};

class SelectModeController final : public ISelectModeController, public Tracked
{
public:
    SelectModeController(IWindowFSM<ELobbyWindowType>& windows, IAudioController& audio, IAnalyticsEvents& analytics)
        : _windows(windows), _audio(audio), _analytics(analytics)
    {
    }

    void SetOnStartGameCallback(Action<EGameMode> callback) override { _onStartGame = std::move(callback); }
    void SetGameModeVisible(EGameMode mode, bool visible) override;
    void Show() override;
    void Close() override;

private:
    void BinderInitialize() override;
    void Choose(EGameMode mode, EUiButton button);

    IWindowFSM<ELobbyWindowType>& _windows;
    IAudioController& _audio;
    IAnalyticsEvents& _analytics;
    Action<EGameMode> _onStartGame;
};

class SelectModeView final : public View<ESelectModeLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    /// A mode is chosen once: every card stops answering so that a second tap cannot start a second match.
    void Press(ESelectModeLogicUnit unit);

    Handle<ui::Button> _survivalButton;
    Handle<ui::Button> _deathmatchButton;
    Handle<ui::Button> _polygonButton;
    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _closeArea;
    Handle<GameObject> _survivalArea;
    Handle<GameObject> _deathmatchArea;
    Handle<GameObject> _polygonArea;
};

class ISelectModeControllerBuilder
{
public:
    virtual ~ISelectModeControllerBuilder() = default;
    virtual void Build() = 0;
};

/// Shows a card for each mode that is on, and starts a match in the one chosen.
class SelectModeControllerBuilder final : public ISelectModeControllerBuilder, public Tracked
{
public:
    SelectModeControllerBuilder(ISelectModeController& selectMode, IStartModeGameController& starter,
                                IGameModeProvider& modes)
        : _selectMode(selectMode), _starter(starter), _modes(modes)
    {
    }

    void Build() override;

private:
    ISelectModeController& _selectMode;
    IStartModeGameController& _starter;
    IGameModeProvider& _modes;
};

} // namespace vexmoor
