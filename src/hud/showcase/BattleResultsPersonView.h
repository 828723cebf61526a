#pragma once

#include "frame/binder/View.h"
#include "hud/showcase/IBattleResultsPerson.h"

namespace vexmoor
{

class Camera;

namespace ui
{
class Button;
}

/// Stands the results figure on its anchor and turns on the camera that draws it above the fade. Fields: "anchor",
/// "camera" and "button", the tap area over the figure, which is
/// up only while the figure is.
class BattleResultsPersonView final : public View<EBattleResultsPersonLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnDestroyed() override { _binder.Dispose(); }
    void Show(GameObject& body);
    void Close();

    Handle<GameObject> _anchor;
    Handle<Camera> _battleResultCamera;
    Handle<ui::Button> _buttonPersone;
    Handle<GameObject> _body;
};

} // namespace vexmoor
