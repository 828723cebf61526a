/*
 * Keeps the canvases and, in each frame's pointer phase, passes touches, desktop controls and the
 * mouse on to widgets. One sorted list serves for drawing and for hits: it is searched from its
 * end, so what is drawn last is hit first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DesktopControls.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"

namespace vexmoor::ui
{
namespace
{

/// Sorts like the objects do in a depth-first walk of the scene.
std::vector<size_t> PlaceInScene(const GameObject& object)
{
    // The root's index comes first. Vectors compare element by element, so {0, 1} sorts before its
    // child {0, 1, 0}, and that before the next sibling {0, 2}.
    std::vector<size_t> indices = object.Parent() ? PlaceInScene(*object.Parent()) : std::vector<size_t>();
    indices.push_back(object.SiblingIndex());
    return indices;
}

} // namespace

UiSystem::UiSystem(Engine& engine)
    : _engine(engine), _router(std::make_unique<PointerRouter>(*this)),
      _desktop(std::make_unique<DesktopControls>(engine, *this, *_router)),
      _painter(std::make_unique<Painter>(engine, *this))
{
    engine.On(EFramePhase::Pointers) += {this, &UiSystem::HandleInput};
}

// Defined here because the unique_ptr members need the complete types, which the header merely
// declares.
UiSystem::~UiSystem() = default;

void UiSystem::SetFocusedField(InputField* field)
{
    _focusedField = field;
}

std::vector<Canvas*> UiSystem::Canvases() const
{
    // A copy is sorted, so the list itself stays in the order of registration.
    std::vector<Canvas*> canvases = _canvases;
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
        // False sorts before true, which puts canvases in the world first; the place in the scene
        // settles equal orders.
        return std::tuple(!canvas->IsInWorld(), canvas->Order(), PlaceInScene(canvas->Object()));
    });
    return canvases;
}

GameObject* UiSystem::WidgetAt(Vector2 position) const
{
    // Where the immediate GUI covers the point, no widget beneath it is found.
    if (const auto* gui = _engine.Find<ImmediateGui>(); gui && gui->Covers(position))
        return nullptr;
    const std::vector<Canvas*> canvases = Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (const auto pixel = (*canvas)->FromScreen(position))
            if (GameObject* widget = FindWidget((*canvas)->Object(), (*canvas)->Place(), *pixel))
                return widget;
    return nullptr;
}

void UiSystem::HandleInput()
{
    _router->ReleaseHidden();
    for (const Touch& touch : _engine.Get<Input>().Touches())
        _router->Route(touch);
    _desktop->Update();
    FollowMouse();
}

void UiSystem::FollowMouse()
{
    const Input& input = _engine.Get<Input>();
    // Without a mouse position there is no widget, and the wheel then turns nothing.
    GameObject* widget = input.MousePosition() ? WidgetAt(*input.MousePosition()) : nullptr;
    _hovered = FindHandler<IPressHandler>(widget);
    if (auto* view = widget && input.WheelNotches() != 0 ? widget->GetComponentInParent<ScrollView>() : nullptr)
        view->TurnWheel(input.WheelNotches());
}

} // namespace vexmoor::ui
