#pragma once

#include "Shot.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

class Camera;

/// Sets a subject up, frames it and takes its picture.
class Studio
{
public:
    Studio(Resources& resources, Shot shot);

    /// A folder gives a sheet of everything in it.
    Bitmap Take();
    size_t TrianglesDrawn();

private:
    Bitmap TakeSheet(const std::vector<std::string>& paths);
    Bitmap TakeOne(const Json& subject, glm::ivec2 size);
    const ObjectTemplate& TemplateOf(const Json& subject);
    void Dress(GameObject& set);
    void Aim(GameObject& set, std::span<const Vector3> points);
    void Frame(Camera& camera, std::span<const Vector3> points);

    Shot _shot;
    Engine _engine;
    int _writtenTemplates = 0;
};

} // namespace vexmoor
