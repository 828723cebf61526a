#pragma once

#include "engine/render/Gl.h"

namespace vexmoor
{

/// The sky's triangles: a dome that the shader colours per vertex, the sun's disc, and flat clouds.
class SkyDome
{
public:
    /// Draws with the sky shader in use.
    void Draw(const Vector3& toSun, int clouds);

private:
    gl::Geometry _geometry{sizeof(glm::vec4), {{4, gl::EAttributeType::Float, 0}}};
    std::size_t _vertexCount = 0;
    Vector3 _toSun{};
    int _clouds = 0;
};

} // namespace vexmoor
