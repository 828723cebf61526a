/*
 * Reads the settings of the sun and the atmosphere from scene data and keeps the enabled ones
 * listed in the engine's Stage. Enabling appends to a list and disabling removes from it, and the
 * lookups take the front. So the one enabled earliest counts, and when it is disabled the next
 * takes over.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Stage.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(Sun);
VX_COMPONENT(Atmosphere);

Sun* Sun::Main(Engine& engine)
{
    const auto& suns = engine.Get<Stage>().Suns;
    return suns.empty() ? nullptr : suns.front();
}

void Sun::ReadFields(FieldReader& fields)
{
    fields.Read("color", Light.Tint).Read("intensity", Light.Intensity).Read("shadowRange", Light.ShadowRange);
}

void Sun::OnEnabled()
{
    GetEngine().Get<Stage>().Suns.push_back(this);
}

void Sun::OnDisabled()
{
    std::erase(GetEngine().Get<Stage>().Suns, this);
}

Atmosphere& Atmosphere::Of(Engine& engine)
{
    const auto& all = engine.Get<Stage>().Atmospheres;
    // A disabled atmosphere is not in the list, so with no other enabled this makes a new one
    // beside it.
    return all.empty() ? engine.CreateObject("Atmosphere").AddComponent<Atmosphere>() : *all.front();
}

void Atmosphere::ReadFields(FieldReader& fields)
{
    fields.Read("skyColor", Settings.SkyColor).Read("clouds", Settings.Clouds).Read("ambient", Settings.Ambient);
    fields.Read("fog", Settings.Fog).Read("fogMode", Settings.FogMode).Read("fogColor", Settings.FogColor);
    fields.Read("fogStart", Settings.FogStart).Read("fogEnd", Settings.FogEnd);
}

void Atmosphere::OnEnabled()
{
    GetEngine().Get<Stage>().Atmospheres.push_back(this);
}

void Atmosphere::OnDisabled()
{
    // Without this the list would keep a pointer to a component that no longer counts, and Of
    // could return it.
    std::erase(GetEngine().Get<Stage>().Atmospheres, this);
}

} // namespace vexmoor
