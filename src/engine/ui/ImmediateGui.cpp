/*
 * Runs a Dear ImGui frame in the engine's Effects phase and keeps its output until Draw is called.
 * A pass feeds pointer, wheel and key state into its own context, raises OnGui between NewFrame
 * and Render, and leaves the draw data there. Draw then turns that data into polygons in screen
 * pixels, while Covers and WantsKeys answer from the same context. ImGui's y runs down from the
 * top and the screen's runs up, so positions are flipped and scaled on the way in and back on the
 * way out. Without handlers there is no pass, and _hasDrawn makes the other methods ignore what an
 * earlier one left.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace vexmoor::ui
{
namespace
{

// In GUI units. BuildFont works out the pixel size from it.
constexpr float FontSize = 15;
// Each ImGui key beside the name that Input knows it by.
constexpr std::array<std::pair<ImGuiKey, std::string_view>, 8> EditingKeys{{{ImGuiKey_Backspace, "Backspace"},
                                                                            {ImGuiKey_Delete, "Delete"},
                                                                            {ImGuiKey_LeftArrow, "Left"},
                                                                            {ImGuiKey_RightArrow, "Right"},
                                                                            {ImGuiKey_Home, "Home"},
                                                                            {ImGuiKey_End, "End"},
                                                                            {ImGuiKey_Enter, "Return"},
                                                                            {ImGuiKey_Escape, "Escape"}}};

Color ToColor(ImU32 packed)
{
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return {color.x, color.y, color.z, color.w};
}

} // namespace

ImmediateGui::ImmediateGui(Engine& engine) : _engine(engine), _context(ImGui::CreateContext())
{
    engine.Get<UiSystem>();
    // CreateContext does not take over from a context that is already current, so without this
    // GetIO could return another one's settings.
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from loading or saving window positions in a file.
    io.IniFilename = nullptr;
    // Lets a draw list hold more vertices than 16-bit indices reach. Commands then carry a
    // VtxOffset, which Draw has to add.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Its textured lines are made for one pixel a unit.
    ImGui::GetStyle().AntiAliasedLinesUseTex = false;
    // ImGui looks a key up through this map. Mapping each to itself lets FeedKeys use the ImGuiKey
    // as the index into KeysDown.
    for (const auto& [key, name] : EditingKeys)
        io.KeyMap[key] = key;
    engine.On(EFramePhase::Effects) += {this, &ImmediateGui::RunPass};
}

ImmediateGui::~ImmediateGui()
{
    ImGui::DestroyContext(_context);
}

Vector2 ImmediateGui::Size() const
{
    return _engine.ScreenSize() / Scale();
}

// Screen pixels per GUI unit: 2 on a screen 1600 wide. The floor of one pixel keeps it above zero,
// since Size and ToUnits divide by it.
float ImmediateGui::Scale() const
{
    return std::max(_engine.ScreenSize().x, 1.0f) / Width;
}

// On a screen of 1600 by 900, the pixel (400, 900) at the top becomes (200, 0).
Vector2 ImmediateGui::ToUnits(Vector2 position) const
{
    return Vector2(position.x, _engine.ScreenSize().y - position.y) / Scale();
}

bool ImmediateGui::Covers(Vector2 position) const
{
    const Vector2 point = ToUnits(position);
    // Windows keep their Active flag when passes stop, so _hasDrawn has to be asked first.
    return _hasDrawn && std::ranges::any_of(_context->Windows, [&](const ImGuiWindow* window) {
               return window->Active && !(window->Flags & ImGuiWindowFlags_NoMouseInputs) &&
                      window->OuterRectClipped.Contains(ImVec2(point.x, point.y));
           });
}

bool ImmediateGui::WantsKeys() const
{
    return _hasDrawn && _context->IO.WantTextInput;
}

void ImmediateGui::RunPass()
{
    _hasDrawn = OnGui.HasHandlers();
    if (!_hasDrawn)
        return;
    // Several games in one process each have their own context.
    ImGui::SetCurrentContext(_context);
    // _fontScale starts at 0, which Scale never returns, so the first pass builds the font. This
    // has to come before NewFrame, which needs a finished atlas.
    if (_fontScale != Scale())
        BuildFont();
    _context->IO.DisplaySize = {Size().x, Size().y};
    _context->IO.DeltaTime = _engine.DeltaTime();
    FeedPointer();
    FeedKeys();

    ImGui::NewFrame();
    OnGui.RaiseEach([](auto call) {
        Guarded(call);
        // An exception leaves the handler's windows open.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
    });
    // The draw data stays valid until the next NewFrame, which is what lets Draw read it later.
    ImGui::Render();
}

void ImmediateGui::BuildFont()
{
    // One inclusive range, closed by a zero. ImGui keeps the pointer rather than a copy, hence
    // static.
    static constexpr std::array<ImWchar, 3> Signs{0x2600, 0x2630, 0};
    _fontScale = Scale();
    ImFontAtlas& atlas = *_context->IO.Fonts;
    // Without this, every change of scale would add two more fonts to the atlas.
    atlas.Clear();
    ImFontConfig config;
    config.OversampleH = 1;
    // A screen 400 wide has a scale of 0.5 and gets letters of 7.5 pixels. One 100 wide would get
    // 1.875 and is held at 4.
    const float pixelSize = std::max(FontSize * _fontScale, 4.0f);
    atlas.AddFontFromFileTTF(Fonts::FileOf(EFont::Regular), pixelSize, &config, atlas.GetGlyphRangesCyrillic());
    // Merging adds the signs to the font loaded just before, so that one has to come first.
    config.MergeMode = true;
    atlas.AddFontFromFileTTF(Fonts::FallbackFileOf(EFont::Regular), pixelSize, &config, Signs.data());
    // Brings the letters back to FontSize units: 7.5 pixels are drawn at twice their size, 4
    // pixels at 3.75 times.
    _context->IO.FontGlobalScale = FontSize / pixelSize;

    unsigned char* pixels = nullptr;
    // This call also builds the atlas. The pixels stay the atlas's own, so they are copied, one
    // byte each.
    atlas.GetTexDataAsAlpha8(&pixels, &_sheet.Width, &_sheet.Height);
    _sheet.Pixels.assign(pixels, pixels + ptrdiff_t{_sheet.Width} * _sheet.Height);
    // The painter uploads the sheet again only when this number changes.
    ++_sheet.Version;
    atlas.SetTexID(&_sheet);
}

void ImmediateGui::FeedPointer()
{
    const Input& input = _engine.Get<Input>();
    std::optional<Vector2> position = input.MousePosition();
    for (const Touch& touch : input.Touches())
    {
        // The first finger to begin acts as the mouse, and others are ignored until it lifts.
        if (!_finger && touch.Phase == ETouchPhase::Began)
            _finger = touch.FingerId;
        if (_finger != touch.FingerId)
            continue;
        position = touch.Position;
        if (touch.IsOver())
        {
            // The position is still that of the release. Stopping here keeps a finger that begins
            // in the same frame from being taken at once, which would hide the release from ImGui.
            _finger.reset();
            break;
        }
    }
    // ImGui takes -FLT_MAX to mean that there is no mouse.
    const Vector2 point = position ? ToUnits(*position) : Vector2(-FLT_MAX);
    _context->IO.MousePos = {point.x, point.y};
    _context->IO.MouseDown[0] = _finger.has_value();
    _context->IO.MouseWheel = input.WheelNotches();
}

void ImmediateGui::FeedKeys()
{
    const Input& input = _engine.Get<Input>();
    for (const auto& [key, name] : EditingKeys)
        _context->IO.KeysDown[key] = input.IsKeyDown(name);
    for (const Keystroke& stroke : input.Keystrokes())
        _context->IO.AddInputCharactersUTF8(stroke.Characters.c_str());
}

void ImmediateGui::Draw(DrawList& list) const
{
    if (!_hasDrawn)
        return;
    // The origin is the screen's top left and y is negated, the reverse of ToUnits.
    const Frame toPixels{{0, _engine.ScreenSize().y}, {Scale(), 0}, {0, -Scale()}};
    // Read from this object's own context, so Draw works whichever context is current.
    const ImDrawData& data = _context->Viewports[0]->DrawDataP;
    for (const ImDrawList* source : std::span(data.CmdLists, static_cast<size_t>(data.CmdListsCount)))
        for (const ImDrawCmd& command : source->CmdBuffer)
        {
            const Vector2 corner = toPixels.ToOuter({command.ClipRect.x, command.ClipRect.y});
            const DrawList::Clip clip(
                list, Box{corner, toPixels.ToOuter({command.ClipRect.z, command.ClipRect.w}) - corner}.Corners());
            const Paint paint = command.TextureId == &_sheet
                                    ? Paint{.Sheet = &_sheet}
                                    : Paint{.Picture = static_cast<const Texture*>(command.TextureId)};
            const auto vertexAt = [&](unsigned index) {
                // IdxOffset is where the command's indices start. With a VtxOffset of 60000, an
                // index of 5 means vertex 60005.
                const ImDrawVert& vertex =
                    source->VtxBuffer.Data[command.VtxOffset + source->IdxBuffer.Data[command.IdxOffset + index]];
                return Vertex{toPixels.ToOuter({vertex.pos.x, vertex.pos.y}),
                              {vertex.uv.x, vertex.uv.y},
                              Premultiplied(ToColor(vertex.col))};
            };
            for (unsigned i = 0; i < command.ElemCount; i += 3)
                list.AddPolygon(paint, std::array{vertexAt(i), vertexAt(i + 1), vertexAt(i + 2)});
        }
}

} // namespace vexmoor::ui
