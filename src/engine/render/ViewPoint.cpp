/*
 * Carries boxes through matrices and tests them against a camera's planes, both by center and half
 * size.
 */
#include "engine/render/ViewPoint.h"

#include <algorithm>

namespace vexmoor
{

Extent Extent::Transformed(const glm::mat4& matrix) const
{
    const Vector3 center(matrix * glm::vec4(Center(), 1.0f));
    const Vector3 half = Size() * 0.5f;
    // Absolute values keep axes from cancelling: half sizes (1, 2, 0) turned a quarter about z
    // give (2, 1, 0).
    const Vector3 reach = glm::abs(Vector3(matrix[0])) * half.x + glm::abs(Vector3(matrix[1])) * half.y +
                          glm::abs(Vector3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

float LargestScale(const Matrix4& matrix)
{
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

Frustum::Frustum(const glm::mat4& worldToClip)
{
    const glm::mat4 rows = glm::transpose(worldToClip);
    // Inside, x, y and z lie within -w to w; the zero last plane passes finite boxes until EndAt
    // sets it.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1],
               rows[3] + rows[2], rows[3] - rows[2], Vector4()};
}

bool Frustum::Touches(const Extent& box) const
{
    const Vector3 center = box.Center();
    const Vector3 half = box.Size() * 0.5f;
    // The corner farthest along the normal decides: a box fails only when wholly behind one plane.
    return std::ranges::all_of(_planes, [&](const glm::vec4& plane) {
        const Vector3 normal(plane);
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0.0f;
    });
}

} // namespace vexmoor
