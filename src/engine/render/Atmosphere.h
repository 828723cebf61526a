#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EFogMode, Linear, Exponential, ExponentialSquared)

struct SunLight
{
    Color Tint{1.0f, 0.95f, 0.84f};
    float Intensity = 1;
    /// Static shadows reach no farther than this from the origin; the smaller the area, the sharper they are.
    float ShadowRange = 190;
};

/// The one directional light. It shines along its object's +z; a scene without one gets a default afternoon sun.
class Sun final : public Component
{
public:
    /// Null when none is enabled.
    static Sun* Main(Engine& engine);

    SunLight Light;

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

struct Air
{
    Color SkyColor{0.29f, 0.6f, 0.95f};
    int Clouds = 22;
    /// The strength of the light in the shade, which takes its colour from the sky and the sun.
    float Ambient = 1;

    bool Fog = true;
    EFogMode FogMode = EFogMode::Linear;
    /// Also the sky's colour at the horizon.
    Color FogColor{0.79f, 0.89f, 0.96f};
    float FogStart = 110;
    /// Where fog of any mode hides all, or nearly so; the exponential modes begin at the camera.
    float FogEnd = 300;
};

/// The scene's sky and fog; a scene without one gets the defaults.
class Atmosphere final : public Component
{
public:
    /// The scene's, made on an object of its own if there is none.
    static Atmosphere& Of(Engine& engine);

    Air Settings;

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vexmoor
