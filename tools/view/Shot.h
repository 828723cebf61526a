#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <optional>

namespace vexmoor
{

class JsonReader;

/// How to take one picture; docs/drawing.md explains the fields.
struct Shot
{
    /// The path of a template, scene, mesh or folder, or a template written out.
    Json Subject;
    Vector2 Size{1280, 720};
    std::optional<float> Yaw;
    std::optional<float> Pitch;
    float Roll = 0;
    std::optional<float> FieldOfView;
    std::optional<Vector3> From;
    std::optional<Vector3> Target;
    std::optional<float> Span;
    float Margin = 0.06f;
    int Outline = 0;
    std::optional<Color> Background;
    std::optional<Color> Ground;
    std::optional<Vector3> Sun;
    std::vector<std::string> Hide;
    std::vector<std::string> Show;
    float Time = 0;
    std::string Quality = "High";
    int Oversampling = 1;
};

void ReadJson(const JsonReader& json, Shot& shot);

} // namespace vexmoor
