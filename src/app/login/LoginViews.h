/*
 * Two views that hold widget handles and talk to their logic only through the binder of View.
 */
#pragma once

#include "app/login/LoginController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class LoginControllerView final : public View<ELoginLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    // The handles are filled by ReadFields; the listeners set up in BinderInitialize use them
    // without a check, so all three fields are required.
    Handle<ui::InputField> _nickname;
    Handle<ui::Button> _loginButton;
    Handle<ui::Text> _errorText;
};

class SelectRegionView final : public View<ESelectRegionLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    Handle<ui::Text> _currentRegion;
    Handle<ui::Button> _listButton;
    Handle<GameObject> _list;
};

} // namespace vexmoor
