/*
 * Keeps enabled billboards listed in the engine's Stage and turns a sprite into one quad, placed
 * and sized by its object.
 */
#include "engine/render/Billboards.h"

#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewPoint.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(SpriteRenderer);

void Billboards::OnEnabled()
{
    GetEngine().Get<Stage>().AllBillboards.push_back(this);
}

void Billboards::OnDisabled()
{
    std::erase(GetEngine().Get<Stage>().AllBillboards, this);
}

void SpriteRenderer::AppendQuads(const ViewPoint& view, std::vector<Quad>& quads) const
{
    // A sprite without a picture adds nothing; a quad with a null picture would show a particle
    // shape instead.
    if (!_sprite)
        return;
    const GameObject& object = Object();
    // Dividing by the picture's height leaves its proportions, so 200 x 100 pixels at height 1 and
    // scale 1 give half sizes of 1 and 0.5.
    const Vector2 half = _sprite->Size() / _sprite->Size().y * Vector2(object.WorldScale()) * _height / 2.0f;
    const Vector3 right = _facesCamera ? view.Right : object.Right();
    const Vector3 up = _facesCamera ? view.Up : object.Up();
    quads.push_back({object.Position(), right * half.x, up * half.y, _color, _additive, _sprite});
}

void SpriteRenderer::ReadFields(FieldReader& fields)
{
    fields.Read("sprite", _sprite).Read("color", _color).Read("height", _height);
    fields.Read("facesCamera", _facesCamera).Read("additive", _additive);
}

} // namespace vexmoor
