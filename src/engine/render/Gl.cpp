/*
 * Wraps OpenGL ES 3 objects in owning types and gathers the state changes that drawing needs. Each
 * object's number sits in a Name, which deletes it when its owner goes. The functions work on the
 * current context and its bindings, and mostly leave bound what they touched, so a caller should
 * not count on earlier bindings surviving. A draw typically goes through DrawInto, SetState,
 * Shader::Use and Set, then a Geometry draw, in which order Use must come before Set.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_video.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace vexmoor::gl
{
namespace
{

/// Three were enough after a frame with shadows; eight take a fifth of a millisecond.
constexpr int BlankPasses = 8;

// The version has to open the shader's text, so defines can only follow it. Fragment shaders in
// this language have no default precision for floats, nor has either stage one for shadow
// samplers.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// Compiles one stage and hands it to the program. A failure throws with the start of the driver's
// log, at most 1023 characters.
void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source)
{
    const std::string text = fmt::format("{}{}\n{}", Preamble, defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion while it is attached; it goes when the program does. That
    // also holds when the throw below unwinds the Shader being built, as its program member is
    // destroyed.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

// Buffer offsets travel through the API's pointer parameters.
const void* AsOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Replaces the buffer's whole storage, whatever its former size. The element array binding belongs
// to the bound vertex array, so for indices the right array must be bound first.
void Fill(GLenum target, const Name& buffer, std::span<const std::byte> bytes)
{
    glBindBuffer(target, *buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

/// A buffer mapped for reading while this lives. It is bound where no vertex array keeps it, so that whatever is drawn
/// meanwhile does not see it mapped.
class LentBuffer
{
public:
    LentBuffer(GLenum target, GLuint buffer, std::size_t bytes) : _target(target), _buffer(buffer)
    {
        glBindBuffer(target, buffer);
        // Mapping zero bytes is an error in OpenGL ES, so an empty buffer is left unmapped and
        // Start gives null.
        if (bytes > 0 && !(_start = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT)))
            throw std::runtime_error("The graphics device cannot lend a buffer for reading");
    }
    LentBuffer(const LentBuffer&) = delete;
    LentBuffer& operator=(const LentBuffer&) = delete;
    ~LentBuffer()
    {
        if (!_start)
            return;
        // The reader may have bound another buffer to this target in the meantime.
        glBindBuffer(_target, _buffer);
        glUnmapBuffer(_target);
    }

    const void* Start() const { return _start; }

private:
    GLenum _target;
    GLuint _buffer;
    const void* _start = nullptr;
};

void Enable(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

// All or nothing: a margin that would exceed the device's largest viewport becomes 0, not a
// smaller one. The margin counts whole pictures on each side, so a width of 4096 with margin 1
// needs 12288; a device limited to 8192 gets none.
int MarginAllowed(glm::ivec2 size, int margin)
{
    std::array<GLint, 2> largest{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest.data());
    const glm::ivec2 reach = size * (2 * margin + 1);
    return reach.x <= largest[0] && reach.y <= largest[1] ? margin : 0;
}

} // namespace

// Remembers the context that is current now, since the number means something only there.
Name::Name(void (*generate)(int, unsigned*), Deleter deleter) : _deleter(deleter), _context(SDL_GL_GetCurrentContext())
{
    generate(1, &_name);
}

// The source is left with 0, which its destructor skips.
Name::Name(Name&& other) noexcept
    : _name(std::exchange(other._name, 0)), _deleter(other._deleter), _context(other._context)
{
}

// Swapping hands the former object to `other`, whose destructor then deletes it.
Name& Name::operator=(Name&& other) noexcept
{
    std::swap(_name, other._name);
    std::swap(_deleter, other._deleter);
    std::swap(_context, other._context);
    return *this;
}

Name::~Name()
{
    // Under another context the same number could belong to a different object, and with none
    // current there is nothing to call.
    if (_name != 0 && SDL_GL_GetCurrentContext() == _context)
        _deleter(1, &_name);
}

// Programs are created and deleted one by one, unlike buffers or textures, so small lambdas adapt
// the calls to the form Name expects.
Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _program([](int, unsigned* name) { *name = glCreateProgram(); },
               [](int, const unsigned* name) { glDeleteProgram(*name); })
{
    Attach(*_program, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(*_program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(*_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(*_program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(*_program, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
}

void Shader::Use() const
{
    glUseProgram(*_program);
}

// The driver finds a uniform by its name, for every call; the few that a shader has are kept here once found.
int Shader::Location(std::string_view uniform) const
{
    const auto known = std::ranges::find(_locations, uniform, &std::pair<std::string, int>::first);
    if (known != _locations.end())
        return known->second;
    // A uniform the program lacks, or that the compiler dropped, gives -1, which is kept as well;
    // setting -1 is silently ignored. Locations stay valid because a program is linked only once,
    // in the constructor.
    return _locations.emplace_back(uniform, glGetUniformLocation(*_program, std::string(uniform).c_str())).second;
}

// Like the other overloads, this writes to the program in use, so call Use on this shader first.
void Shader::Set(const char* uniform, int value) const
{
    glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value) const
{
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, const glm::vec2& value) const
{
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const glm::vec3& value) const
{
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const glm::vec4& value) const
{
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const glm::mat4& value) const
{
    // Both glm and OpenGL store matrices column by column, so no transposing is asked for.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Attributes get locations 0, 1, 2 and so on in the order listed, which the vertex shader's inputs
// must follow.
Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : _array(glGenVertexArrays, glDeleteVertexArrays), _vertices(glGenBuffers, glDeleteBuffers),
      _indices(glGenBuffers, glDeleteBuffers), _instances(glGenBuffers, glDeleteBuffers),
      _attributeCount(static_cast<unsigned>(attributes.size()))
{
    // Indexed by the value of EAttributeType, so the two must keep the same order.
    constexpr std::array<GLenum, 3> Types{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    glBindVertexArray(*_array);
    // Each attribute pointer records the buffer bound here at that moment. Later uploads refill
    // the same buffer, so the pointers need no renewal.
    glBindBuffer(GL_ARRAY_BUFFER, *_vertices);
    for (GLuint location = 0; const Attribute& attribute : attributes)
    {
        glEnableVertexAttribArray(location);
        // Byte types are normalised: an unsigned 255 or a signed 127 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.Components, Types[static_cast<std::size_t>(attribute.Type)],
                              attribute.Type != EAttributeType::Float, static_cast<GLsizei>(vertexSize),
                              AsOffset(attribute.Offset));
    }
}

void Geometry::SetVertexBytes(std::span<const std::byte> bytes)
{
    Fill(GL_ARRAY_BUFFER, _vertices, bytes);
    // Read maps exactly this many bytes.
    _vertexBytes = bytes.size();
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices)
{
    // Without this, the index buffer would attach itself to whichever vertex array was bound last.
    glBindVertexArray(*_array);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
    _indexed = true;
}

// The bytes are valid only during the callback; the buffer is unmapped when it returns or throws.
void Geometry::Read(const std::function<void(std::span<const std::byte> vertices)>& read) const
{
    const LentBuffer vertices(GL_COPY_READ_BUFFER, *_vertices, _vertexBytes);
    read({static_cast<const std::byte*>(vertices.Start()), _vertexBytes});
}

// `first` and `count` are in indices once SetIndices has been called, and in vertices before that.
// The offset is in bytes, so index 6 starts at byte 24.
void Geometry::Draw(std::size_t first, std::size_t count) const
{
    glBindVertexArray(*_array);
    if (_indexed)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       AsOffset(first * sizeof(std::uint32_t)));
    else
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

// Needs indices. `lowest` and `highest` are both inclusive and promise the driver that no index
// drawn lies outside them, so that it can limit the vertices it handles.
void Geometry::Draw(std::size_t first, std::size_t count, std::uint32_t lowest, std::uint32_t highest) const
{
    glBindVertexArray(*_array);
    glDrawRangeElements(GL_TRIANGLES, lowest, highest, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                        AsOffset(first * sizeof(std::uint32_t)));
}

// Needs indices, and a `rowsEach` above 0. With three vertex attributes and four rows each, the
// rows land in locations 3 to 6, 64 bytes apart from one instance to the next, and 128 rows draw
// 32 instances.
void Geometry::DrawInstances(std::size_t first, std::size_t count, std::span<const glm::vec4> rows, unsigned rowsEach)
{
    glBindVertexArray(*_array);
    // Leaves the instance buffer bound, which is what the pointers below record.
    Fill(GL_ARRAY_BUFFER, _instances, std::as_bytes(rows));
    for (unsigned row = 0; row < rowsEach; ++row)
    {
        const GLuint location = _attributeCount + row;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(rowsEach * sizeof(glm::vec4)),
                              AsOffset(row * sizeof(glm::vec4)));
        // Steps once an instance instead of once a vertex.
        glVertexAttribDivisor(location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            AsOffset(first * sizeof(std::uint32_t)), static_cast<GLsizei>(rows.size() / rowsEach));
}

Texture::Texture() : _name(glGenTextures, glDeleteTextures)
{
    Bind();
    // The default filter expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Multiplies the colours by alpha on a copy, as the blending in SetState expects. A channel of 200
// at alpha 128 becomes 100.
void Texture::Upload(const Bitmap& bitmap, bool mipmaps)
{
    std::vector<Pixel> pixels = bitmap.Pixels;
    for (Pixel& pixel : pixels)
        for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
            *channel = static_cast<std::uint8_t>((*channel * pixel.A + 127) / 255);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::UploadCoverage(int width, int height, std::span<const std::uint8_t> coverage)
{
    Bind();
    // Rows are packed a byte a pixel, while the default expects each to start at a multiple of
    // four: a width of 5 would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    // Green, blue and alpha all read the red channel, so a sample is the coverage four times over:
    // white, already multiplied by its alpha.
    for (const GLenum channel : std::array<GLenum, 3>{GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

// The unit stays active, so texture calls that follow act on this texture.
void Texture::Bind(unsigned unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, *_name);
}

Target::Target(const Format& format)
    : _framebuffer(glGenFramebuffers, glDeleteFramebuffers), _color(glGenRenderbuffers, glDeleteRenderbuffers),
      _depth(glGenRenderbuffers, glDeleteRenderbuffers), _format(format)
{
    const auto attach = [&](const Name& buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, *buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.Samples, storage, format.Size.x, format.Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *buffer);
    };
    // Must be bound before attaching, as the attachments go to the bound framebuffer. It stays
    // bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, *_framebuffer);
    attach(_color, format.Alpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("The graphics device cannot draw a picture of {}x{}", format.Size.x, format.Size.y));
}

// Smooths only when the size changes. OpenGL ES resolves a multisampled picture only between equal
// rectangles, so a target with samples has to be copied at its own size.
void Target::CopyTo(unsigned framebuffer, glm::ivec2 size) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _format.Size.x, _format.Size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == _format.Size ? GL_NEAREST : GL_LINEAR);
}

// OpenGL ES does not read pixels from a multisampled framebuffer, so this is for targets without
// samples.
Bitmap Target::Read() const
{
    Bitmap bitmap(_format.Size.x, _format.Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *_framebuffer);
    glReadPixels(0, 0, _format.Size.x, _format.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // OpenGL delivers the bottom row first. Swapping rows from both ends turns the picture over;
    // with an odd height the middle row stays.
    for (int y = 0; y < _format.Size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + _format.Size.x, &bitmap.At(0, _format.Size.y - 1 - y));
    // Undoes the multiplication by alpha: 100 at alpha 128 becomes 199. Alpha 0 would divide by
    // zero and 255 changes nothing, so both are skipped; the limit catches channels brighter than
    // their alpha.
    for (Pixel& pixel : bitmap.Pixels)
        if (pixel.A != 0 && pixel.A != 255)
            for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
                *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.A, 255));
    return bitmap;
}

DepthMap::DepthMap(int size) : _framebuffer(glGenFramebuffers, glDeleteFramebuffers), _size(size)
{
    // Acts on `_depths`, which its own constructor left bound; binding another texture before this
    // would give that one the storage.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Sampling then yields the result of a depth comparison instead of the depth, as
    // sampler2DShadow requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, *_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths.Id(), 0);
}

void DepthMap::BeginDrawing() const
{
    DrawInto(*_framebuffer, {_size, _size});
    // Reaches the rim too, because clearing ignores the viewport and DrawInto has switched the
    // scissor off. Lookups beyond the map are clamped to that rim.
    ClearDepth();
    // The rim stays clear, so that whatever lies outside the map is lit.
    glViewport(1, 1, _size - 2, _size - 2);
}

// Sets each of these states on every call, so nothing lingers from the draw before. Front faces
// are those wound clockwise, contrary to OpenGL's default.
void SetState(EBlend blend, EDepth depth, bool cullBackFaces)
{
    Enable(GL_BLEND, blend == EBlend::Premultiplied);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // EBlend::None writes no colour at all, which leaves a pass that touches only depth.
    const GLboolean writesColour = blend == EBlend::None ? GL_FALSE : GL_TRUE;
    glColorMask(writesColour, writesColour, writesColour, writesColour);
    Enable(GL_DEPTH_TEST, depth != EDepth::Ignore);
    // Equal depths pass, so the same surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == EDepth::TestAndWrite);
    Enable(GL_CULL_FACE, cullBackFaces);
    glFrontFace(GL_CW);
}

void DrawInto(unsigned framebuffer, glm::ivec2 size, int margin)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    margin = MarginAllowed(size, margin);
    // The picture becomes the middle of a larger viewport: 800x600 with margin 1 gives 2400x1800
    // starting at -800, -600. What is drawn must be scaled by Narrowing to land in the picture.
    glViewport(-size.x * margin, -size.y * margin, size.x * (2 * margin + 1), size.y * (2 * margin + 1));
    glDisable(GL_SCISSOR_TEST);
}

// Gives 1/3 for margin 1, or 1 where the device allows no margin. Pass the same size and margin as
// to DrawInto, so that both reach the same decision.
float Narrowing(glm::ivec2 size, int margin)
{
    return 1.0f / static_cast<float>(2 * MarginAllowed(size, margin) + 1);
}

// Answers for the framebuffer bound at the moment.
bool HasAlpha()
{
    GLint bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    return bits > 0;
}

void ClearColor(const glm::vec4& color)
{
    // The colour mask applies to clearing too, and SetState may have left it off. It stays on
    // afterwards, so call SetState after clearing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth()
{
    // As with colour, a depth mask left off would turn the clear into nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SendOff()
{
    // Starts the queued work without waiting for it to finish.
    glFlush();
}

// Call after drawing, with the number just drawn. The count restarts from 0 after a send-off; any
// excess is not carried over.
void SteadySendOff::Drawn(std::size_t triangles)
{
    _waiting += triangles;
    if (_waiting < TrianglesASendOff)
        return;
    SendOff();
    _waiting = 0;
}

// Sends off a row of one-pixel passes to push out the earlier ones. The blank target is deleted at
// the end while still bound, which returns the binding to the default framebuffer, so call
// DrawInto again before drawing elsewhere.
void LetGoOfLastPasses()
{
    const Target blank({.Size = {1, 1}});
    for (int pass = 0; pass < BlankPasses; ++pass)
    {
        DrawInto(blank.Id(), {1, 1});
        ClearColor({0, 0, 0, 1});
        // Only a pass that is sent off takes the place of one before.
        glFlush();
    }
}

} // namespace vexmoor::gl
