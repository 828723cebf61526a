#pragma once

#include "engine/render/Billboards.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace vexmoor
{

class Graphics;
struct Stage;

/// Draws sprites and particles, far to near.
class QuadPainter
{
public:
    QuadPainter();

    /// With the sprite shader in use.
    void Draw(const Stage& stage, const ViewPoint& view, Graphics& graphics);

private:
    struct Vertex
    {
        Vector3 Position;
        Vector2 Uv;
        Vector4 Premultiplied;
    };

    void AppendVertices(const Quad& quad);

    Texture _shapes;
    gl::Geometry _geometry;
    std::vector<Quad> _quads;
    std::vector<Vertex> _vertices;
};

} // namespace vexmoor
