#pragma once

// A form that asks for a nickname before logging in. No scene shows it: the game logs in by itself.

#include "frame/binder/Binder.h"
#include "frame/fsm/StateController.h"

namespace vexmoor
{

class INicknameValidator;

BOOST_DEFINE_ENUM_CLASS(ELoginState, Normal, Blocked)
BOOST_DEFINE_ENUM_CLASS(ELoginLogicUnit, LoginButtonPress, ShowErrorText, HideErrorText, LoginButtonSetState,
                        NicknameInputFieldSetState, NicknameInputFieldSetText)
BOOST_DEFINE_ENUM_CLASS(ESelectRegionLogicUnit, SwitchListState, DrawCurrentRegion, AttachRegionRow, ListButtonPressed)

class ILoginController : public ILogic<ELoginLogicUnit>
{
public:
    /// The callback gets the nickname when a valid one is entered.
    virtual void SetOnValidateNickname(Action<const std::string&> callback) = 0;
    virtual void SetNicknameToView(std::string_view nickname) = 0;
    virtual void ShowErrorText(std::string_view error) = 0;
};

class LoginController final : public ILoginController, public Tracked
{
public:
    LoginController(IStateController<ELoginState>& state, INicknameValidator& validator);

    void SetOnValidateNickname(Action<const std::string&> callback) override { _onValidNickname = std::move(callback); }
    void SetNicknameToView(std::string_view nickname) override;
    void ShowErrorText(std::string_view error) override;

private:
    void BinderInitialize() override;
    void OnStateChange(ELoginState state);
    void OnLoginPressed(const std::string& nickname);

    INicknameValidator& _validator;
    Action<const std::string&> _onValidNickname;
};

} // namespace vexmoor
