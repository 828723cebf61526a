/*
 * Puts the results figure on its anchor, switches its camera and tap button on and off with it,
 * and passes taps to the controller.
 */
#include "hud/showcase/BattleResultsPersonView.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"

namespace vexmoor
{

using Unit = EBattleResultsPersonLogicUnit;

VX_COMPONENT(BattleResultsPersonView);

void BattleResultsPersonView::ReadFields(FieldReader& fields)
{
    fields.Require("anchor", _anchor).Require("camera", _battleResultCamera).Require("button", _buttonPersone);
}

void BattleResultsPersonView::BinderInitialize()
{
    _buttonPersone->OnClick += _binder.Invoker(Unit::ShotButtonPress);
    _binder.AddListenerObject(Unit::Show, this, &BattleResultsPersonView::Show);
    _binder.AddListenerObject(Unit::Close, this, &BattleResultsPersonView::Close);
}

void BattleResultsPersonView::Show(GameObject& body)
{
    // Remembered because this view, not the controller, destroys the body in Close.
    _body = body;
    body.SetPosition(_anchor->Position());
    body.SetRotation(_anchor->Rotation());
    _battleResultCamera->SetEnabled(true);
    _buttonPersone->Object().SetActive(true);
}

void BattleResultsPersonView::Close()
{
    // The handle is empty if nothing was shown or the body is already gone; the camera and button
    // are switched off either way.
    if (auto* body = _body.Get())
        body->Destroy();
    _body = nullptr;
    _battleResultCamera->SetEnabled(false);
    _buttonPersone->Object().SetActive(false);
}

} // namespace vexmoor
