#pragma once

// Thin owners of OpenGL ES objects. Each needs the window's context to be current, as it is while Graphics draws.

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <glm/ext/vector_int2.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexmoor::gl
{

/// An object's name. One process may hold several contexts, so a name is only deleted while its own is current;
/// otherwise it goes with that context.
class Name
{
public:
    using Deleter = void (*)(int count, const unsigned* names);

    Name(void (*generate)(int count, unsigned* names), Deleter deleter);
    Name(Name&& other) noexcept;
    Name& operator=(Name&& other) noexcept;
    ~Name();

    unsigned operator*() const { return _name; }

private:
    unsigned _name = 0;
    Deleter _deleter;
    void* _context;
};

class Shader
{
public:
    /// The sources carry no version or precision line; `defines` goes before both. Throws with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;

    /// Sets a uniform of the shader in use; one that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec2& value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    int Location(std::string_view uniform) const;

    Name _program;
    /// Of the uniforms asked for so far, few a shader.
    mutable std::vector<std::pair<std::string, int>> _locations;
};

enum class EAttributeType
{
    Float,
    UnitByte,      ///< 0..255 read as 0..1
    SignedUnitByte ///< -127..127 read as -1..1
};

struct Attribute
{
    int Components;
    EAttributeType Type;
    std::size_t Offset;
};

/// Triangles on the device. Attributes take the shader locations 0, 1, 2... in the order given.
class Geometry
{
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class T> void SetVertices(const std::vector<T>& vertices)
    {
        SetVertexBytes(std::as_bytes(std::span(vertices)));
    }
    void SetVertexBytes(std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices);

    /// Lends `read` what the device holds of the vertices, without a copy, until it returns; it must not draw with this
    /// geometry meanwhile.
    void Read(const std::function<void(std::span<const std::byte> vertices)>& read) const;
    /// Draws a run of indices, or of vertices when no indices were set.
    void Draw(std::size_t first, std::size_t count) const;
    /// The same for indices that all lie in [lowest, highest], which spares the driver a search for them.
    void Draw(std::size_t first, std::size_t count, std::uint32_t lowest, std::uint32_t highest) const;
    /// Draws once for each `rowsEach` rows, which take the shader locations after the vertex attributes.
    void DrawInstances(std::size_t first, std::size_t count, std::span<const glm::vec4> rows, unsigned rowsEach);

private:
    Name _array;
    Name _vertices;
    Name _indices;
    Name _instances;
    unsigned _attributeCount;
    std::size_t _vertexBytes = 0;
    bool _indexed = false;
};

/// A smoothly filtered picture on the device, clamped at its edges. The first row uploaded lies at v = 0.
class Texture
{
public:
    Texture();

    /// Uploads with premultiplied alpha, so that filtering leaves no dark fringes: blend with EBlend::Premultiplied.
    void Upload(const Bitmap& bitmap, bool mipmaps);
    /// One byte a pixel, read as premultiplied white of that alpha (a glyph atlas).
    void UploadCoverage(int width, int height, std::span<const std::uint8_t> coverage);
    void Bind(unsigned unit = 0) const;
    unsigned Id() const { return *_name; }

private:
    Name _name;
};

/// Colour and depth to draw into instead of the window.
class Target
{
public:
    struct Format
    {
        glm::ivec2 Size;
        int Samples = 0;
        bool Alpha = false;

        bool operator==(const Format&) const = default;
    };

    explicit Target(const Format& format);

    const Format& GetFormat() const { return _format; }
    unsigned Id() const { return *_framebuffer; }

    /// Copies the colour over the whole of another framebuffer; only a target without samples can be stretched.
    void CopyTo(unsigned framebuffer, glm::ivec2 size) const;
    Bitmap Read() const;

private:
    Name _framebuffer;
    Name _color;
    Name _depth;
    Format _format;
};

/// A square of depths that a shader compares against (sampler2DShadow).
class DepthMap
{
public:
    explicit DepthMap(int size);

    int Size() const { return _size; }
    /// Makes it what is drawn into, cleared.
    void BeginDrawing() const;
    void Bind(unsigned unit) const { _depths.Bind(unit); }

private:
    Name _framebuffer;
    Texture _depths;
    int _size;
};

enum class EBlend
{
    Opaque,
    Premultiplied,
    /// Leaves the colours alone: only the depth of what is drawn is kept.
    None
};

enum class EDepth
{
    Ignore,
    Test,
    TestAndWrite
};

/// Sets all the state that a run of draws depends on, so that nobody has to restore any.
void SetState(EBlend blend, EDepth depth, bool cullBackFaces);
/// Makes a framebuffer (0 is the window) what is drawn into, with a viewport that reaches `margin` times its size past
/// each edge where the device allows one so large. The renderer must cut up every triangle that leaves the viewport,
/// and with it all else in the same draw; past the screen's edge, it only has to leave out the pixels.
void DrawInto(unsigned framebuffer, glm::ivec2 size, int margin = 0);
/// The share by which clip x and y must shrink to land where they did in a viewport with that margin.
float Narrowing(glm::ivec2 size, int margin);
/// Whether what is drawn into has an alpha channel.
bool HasAlpha();
void ClearColor(const glm::vec4& color);
void ClearDepth();
/// Hands what has been drawn so far to the renderer's threads, which draw it while this one goes on to the next.
void SendOff();

/// Over a long run of draws, sends off what has been drawn each time that a few thousand triangles wait. Otherwise the
/// renderer's threads would wait for the whole run while this one works through its vertices, and this one for them at
/// the end of the frame.
class SteadySendOff
{
public:
    /// Each send-off wakes all of the renderer's threads, which is worth it only for a few thousand triangles.
    static constexpr std::size_t TrianglesASendOff = 4000;

    void Drawn(std::size_t triangles);

private:
    std::size_t _waiting = 0;
};

/// The software renderer keeps what it sorted for its last few passes, megabytes for a battle seen from the ground,
/// until it has been sent others. Blank passes into a target of one pixel take their places.
void LetGoOfLastPasses();

} // namespace vexmoor::gl
