/*
 * Stands between the login state, the nickname validator and the login view: state changes enable
 * or disable the view's controls, and a press of the button sends the nickname through validation,
 * which ends in either the _onValidNickname callback or an error text.
 */
#include "app/login/LoginController.h"

#include "frame/login/INicknameValidator.h"

namespace vexmoor
{

using Unit = ELoginLogicUnit;

LoginController::LoginController(IStateController<ELoginState>& state, INicknameValidator& validator)
    : _validator(validator)
{
    state.Subscribe({this, &LoginController::OnStateChange});
}

void LoginController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::LoginButtonPress, this, &LoginController::OnLoginPressed);
}

void LoginController::SetNicknameToView(std::string_view nickname)
{
    _binder.InvokeEvent(Unit::NicknameInputFieldSetText, nickname);
}

void LoginController::ShowErrorText(std::string_view error)
{
    _binder.InvokeEvent(Unit::ShowErrorText, error);
}

void LoginController::OnStateChange(ELoginState state)
{
    // Button and field share one condition, so in a state other than Normal both are told to
    // switch off together.
    _binder.InvokeEvent(Unit::LoginButtonSetState, state == ELoginState::Normal);
    _binder.InvokeEvent(Unit::NicknameInputFieldSetState, state == ELoginState::Normal);
}

void LoginController::OnLoginPressed(const std::string& nickname)
{
    std::string error;
    if (_validator.Validate(nickname, error))
        _onValidNickname(nickname);
    else
        ShowErrorText(error);
}

} // namespace vexmoor
