/*
 * Converts between world, viewport and screen points and builds the matrix for drawing, for views
 * with and without perspective. Nearly all of it rests on HalfViewAt, the one place where the two
 * kinds of view differ in size, so points, rays and the matrix agree. Enabled cameras are listed
 * in the engine's Stage, where Main looks for its own.
 */
#include "engine/render/Camera.h"

#include "engine/render/Stage.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vexmoor
{

VX_COMPONENT(Camera);

namespace
{

constexpr float LeastDepth = 1e-6f;

}

Camera* Camera::Main(Engine& engine)
{
    const auto& cameras = engine.Get<Stage>().Cameras;
    // Tests whether an order is present, not its value, so a camera of order 0 is passed over.
    const auto found = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->_order; });
    return found == cameras.end() ? nullptr : *found;
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    const Vector2 offset = point * 2.0f - 1.0f;
    // How far the ray moves sideways per metre of depth. In a flat view both sizes are equal and
    // this is zero, so rays run parallel and differ only in where they start.
    const Vector2 spread = offset * (HalfViewAt(1) - HalfViewAt(0));
    return {ViewportToWorldPoint({point, 0}), Object().Rotation() * Normalized(Vector3(spread, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    return ViewportPointToRay(point / GetEngine().ScreenSize());
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const
{
    // Moves the range 0 to 1 to -1 to 1 first: with a flat height of 10, a y of 0.75 becomes 0.5
    // and lies 2.5 metres above the centre.
    const Vector2 offset = (Vector2(point) * 2.0f - 1.0f) * HalfViewAt(point.z);
    return Object().Position() + Object().Rotation() * Vector3(offset, point.z);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 local = Inverse(Object().Rotation()) * (point - Object().Position());
    // Only the division uses the replaced depth; the true one is returned. With perspective, a
    // point behind the camera comes out mirrored, so callers should check the sign of z.
    const float depth = std::abs(local.z) < LeastDepth ? LeastDepth : local.z;
    return {Vector2(local) / HalfViewAt(depth) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    return WorldToViewportPoint(point) * Vector3(GetEngine().ScreenSize(), 1);
}

Matrix4 Camera::WorldToClip() const
{
    // The frustum's sides are given at the near plane, so with perspective that distance must be
    // above 0.
    const Vector2 half = HalfViewAt(_near);
    const Matrix4 projection = _flatHeight ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
    // Translate multiplies from the right, so a point is first moved relative to the camera, then
    // turned, then projected.
    return glm::translate(projection * glm::mat4_cast(Inverse(Object().Rotation())), -Object().Position());
}

void Camera::ReadFields(FieldReader& fields)
{
    fields.Read("fieldOfView", _fieldOfView).Read("near", _near).Read("far", _far).Read("flatHeight", _flatHeight);
    fields.Read("layers", _layers).Read("clearColor", _clearColor).Read("order", _order);
}

void Camera::OnEnabled()
{
    GetEngine().Get<Stage>().Cameras.push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(GetEngine().Get<Stage>().Cameras, this);
}

Vector2 Camera::HalfViewAt(float depth) const
{
    const Vector2 screen = GetEngine().ScreenSize();
    // The angle spans the whole height, hence its half: 60 degrees give 0.577 at depth 1. The
    // width follows from the screen's proportions.
    const float height = _flatHeight ? *_flatHeight / 2 : std::tan(glm::radians(_fieldOfView) / 2) * depth;
    return {height * screen.x / screen.y, height};
}

} // namespace vexmoor
