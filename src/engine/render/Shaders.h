#pragma once

// Light is worked out per vertex, once in the sun and once in the shade; a pixel only chooses between the two and
// adds fog. Colours stay in sRGB: multiplying by the square root of the light is close enough to linear lighting.

#include <fmt/core.h>

#include <string_view>

namespace vexmoor::shaders
{

/// FOG is 0 (linear), 1 (exponential) or 2 (squared). The argument is linear in depth, so it interpolates exactly.
constexpr std::string_view Common = R"(
uniform mat4 uWorldToClip;
uniform vec4 uFogPlane;
uniform vec3 uFogColor;
uniform vec3 uToSun;
uniform vec3 uSunLight;
float Clearness(float fog)
{
#if FOG == 0
    return clamp(1.0 - fog, 0.0, 1.0);
#elif FOG == 1
    return min(exp(-fog), 1.0);
#else
    return exp(-fog * fog);
#endif
}
)";

inline std::string Prelude(std::string_view defines, int fogMode, int shadowMaps)
{
    return fmt::format("{}\n#define FOG {}\n#define SHADOWS {}\n{}", defines, fogMode, shadowMaps, Common);
}

/// With CASTER it only places the vertex. SHADOWS is how many of the two shadow maps are read. Of the merged world,
/// IN_SUN skips the static map where it lights all of a triangle, and IN_SHADE reads neither where it shades all.
/// An opaque surface that reads no map needs one colour of the two, and passes it on with the fog in one output.
/// With WORLD_SPACE its vertices are in the world already, tinted and one-sided: the merged world, whose vertices take
/// most of the drawing thread's time.
constexpr std::string_view SurfaceVertex = R"(
#if SHADOWS == 0 && !defined(TRANSLUCENT) && !defined(CASTER)
#define ONE_COLOUR
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRowX;
layout(location = 4) in vec4 aRowY;
layout(location = 5) in vec4 aRowZ;
layout(location = 6) in vec4 aTint;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uEye;
uniform mat4 uWorldToShadow;
uniform float uShadowLift;
uniform vec4 uSurface; // unlit, two-sided, covers what is behind, fogged
#ifdef ONE_COLOUR
out vec4 vColor; // fog last
#elif !defined(CASTER)
out vec4 vLit; // alpha last
out vec4 vShaded; // fog last
#if SHADOWS > 0
out vec3 vShadow;
#endif
#endif
void main()
{
#ifdef WORLD_SPACE
    vec4 world = vec4(aPosition, 1.0);
#else
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local), 1.0);
#endif
    gl_Position = uWorldToClip * world;
#ifdef CASTER
    gl_Position.z = max(gl_Position.z, -0.999);
#else
#ifdef WORLD_SPACE
    vec3 normal = aNormal.xyz * inversesqrt(dot(aNormal.xyz, aNormal.xyz) + 1e-12);
    vec4 color = aColor;
#else
    vec3 normal = vec3(dot(aRowX.xyz, aNormal.xyz), dot(aRowY.xyz, aNormal.xyz), dot(aRowZ.xyz, aNormal.xyz));
    normal *= inversesqrt(dot(normal, normal) + 1e-12);
    if (uSurface.y > 0.0 && dot(normal, uEye - world.xyz) < 0.0)
        normal = -normal;
    vec4 color = aColor * aTint;
#endif
    float facing = dot(normal, uToSun);
    // The side terms keep the walls of a house apart when none of them is in the sun.
    float side = 1.0 + 0.14 * facing + 0.1 * (normal.x * uToSun.z - normal.z * uToSun.x);
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * side;
    // A little sheen, or the facets of dark things would all look alike.
    float dark = max(1.0 - 1.6 * max(color.r, max(color.g, color.b)), 0.0) * (1.0 - uSurface.x);
    color.rgb += dark * 0.055 * max(facing + normal.y * 0.5, 0.0);
    float glow = max(min(aNormal.w, 1.0), uSurface.x);
    float fog = dot(uFogPlane, world) * uSurface.w;
#if defined(ONE_COLOUR) && defined(IN_SHADE)
    vColor = vec4(color.rgb * mix(sqrt(ambient), vec3(1.0), glow), fog);
#elif defined(ONE_COLOUR)
    vColor = vec4(color.rgb * mix(sqrt(ambient + uSunLight * max(facing, 0.0)), vec3(1.0), glow), fog);
#else
    vLit = vec4(color.rgb * mix(sqrt(ambient + uSunLight * max(facing, 0.0)), vec3(1.0), glow), color.a);
    vShaded = vec4(color.rgb * mix(sqrt(ambient), vec3(1.0), glow), fog);
#endif
#if SHADOWS > 0
    vShadow = (uWorldToShadow * vec4(world.xyz + normal * uShadowLift * (1.0 - 0.7 * normal.y), 1.0)).xyz;
#endif
#endif
}
)";

constexpr std::string_view SurfaceFragment = R"(
#ifdef CASTER
void main() {}
#elif SHADOWS == 0 && !defined(TRANSLUCENT) // ONE_COLOUR
in vec4 vColor;
out vec4 oColor;
void main()
{
    oColor = vec4(mix(uFogColor, vColor.rgb, Clearness(vColor.w)), 1.0);
}
#else
in vec4 vLit;
in vec4 vShaded;
#if SHADOWS > 0
in vec3 vShadow;
#endif
uniform sampler2DShadow uStaticShadows;
uniform sampler2DShadow uMovingShadows;
uniform vec4 uStaticToMoving;
uniform vec3 uShadowBlur;
uniform vec4 uSurface;
out vec4 oColor;
void main()
{
    vec3 color = vLit.rgb;
#if SHADOWS > 0
#ifdef IN_SUN
    float sun = 1.0;
#else
    // Two readings, apart along both axes, take the steps out of a coarse map's edges.
    float sun = 0.5 * (texture(uStaticShadows, vShadow + uShadowBlur) + texture(uStaticShadows, vShadow - uShadowBlur));
#endif
#if SHADOWS > 1
    sun *= texture(uMovingShadows, vec3(vShadow.xy * uStaticToMoving.xy + uStaticToMoving.zw, vShadow.z));
#endif
    color = mix(vShaded.rgb, color, sun);
#endif
#ifdef TRANSLUCENT
    color = mix(uFogColor * uSurface.z, color, Clearness(vShaded.w));
    oColor = vec4(color, uSurface.z) * vLit.a;
#else
    oColor = vec4(mix(uFogColor, color, Clearness(vShaded.w)), 1.0);
#endif
}
#endif
)";

/// Copies a band of a depth map into colours, two texels a pixel, each depth's 16 bits high byte first, for reading
/// back.
constexpr std::string_view DepthCopyVertex = R"(
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

constexpr std::string_view DepthCopyFragment = R"(
uniform highp sampler2D uDepths;
uniform int uFirstRow;
out vec4 oColor;
void main()
{
    ivec2 texel = ivec2(int(gl_FragCoord.x) * 2, int(gl_FragCoord.y) + uFirstRow);
    vec2 depths = vec2(texelFetch(uDepths, texel, 0).r, texelFetch(uDepths, texel + ivec2(1, 0), 0).r);
    vec2 steps = floor(depths * 65535.0 + 0.5);
    oColor = vec4(floor(steps.x / 256.0), mod(steps.x, 256.0), floor(steps.y / 256.0), mod(steps.y, 256.0)) / 255.0;
}
)";

/// The dome and its clouds are directions, drawn at the far plane.
constexpr std::string_view SkyVertex = R"(
layout(location = 0) in vec4 aPoint; // direction, then how much cloud
uniform vec3 uSkyColor;
uniform vec3 uSunColor;
out vec3 vColor;
void main()
{
    vec3 direction = normalize(aPoint.xyz);
    float height = max(direction.y, 0.0);
    float nearSun = max(dot(direction, uToSun), 0.0);
    vec3 color = mix(uFogColor, uSkyColor * (1.0 - 0.14 * height), 1.0 - exp(-4.5 * height));
    color = mix(color, uSunColor, (0.25 * pow(nearSun, 6.0) + 0.45 * pow(nearSun, 60.0)) * min(height * 8.0, 1.0));
    vColor = mix(color, mix(uSunColor, max(uSunColor, uFogColor), 0.6) * 1.06, aPoint.w);
    gl_Position = (uWorldToClip * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.9999999;
}
)";

constexpr std::string_view SkyFragment = R"(
in vec3 vColor;
out vec4 oColor;
void main()
{
    oColor = vec4(vColor, 1.0);
}
)";

constexpr std::string_view SpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vec4 world = vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;
    vUv = aUv;
    vColor = aColor * Clearness(dot(uFogPlane, world));
}
)";

constexpr std::string_view SpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
out vec4 oColor;
void main()
{
    oColor = texture(uPicture, vUv) * vColor;
}
)";

} // namespace vexmoor::shaders
