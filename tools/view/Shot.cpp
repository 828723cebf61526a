/*
 * Reads a shot from JSON and refuses values that the picture taking could not work with; the
 * subject must be given, while an absent option keeps the default that the struct sets.
 */
#include "Shot.h"

#include "engine/core/JsonMapping.h"
#include "engine/render/Quality.h"

namespace vexmoor
{

void ReadJson(const JsonReader& json, Shot& shot)
{
    FieldReader fields(json);
    fields.Require("subject", shot.Subject).Read("size", shot.Size).Read("oversampling", shot.Oversampling);
    fields.Read("yaw", shot.Yaw).Read("pitch", shot.Pitch).Read("roll", shot.Roll).Read("fov", shot.FieldOfView);
    fields.Read("from", shot.From).Read("target", shot.Target).Read("span", shot.Span).Read("margin", shot.Margin);
    fields.Read("background", shot.Background).Read("ground", shot.Ground).Read("sun", shot.Sun);
    fields.Read("hide", shot.Hide).Read("show", shot.Show).Read("time", shot.Time).Read("quality", shot.Quality);
    fields.Read("outline", shot.Outline);
    fields.Finish();
    if (shot.Size.x < 1 || shot.Size.y < 1 || shot.Oversampling < 1)
        json.Fail("the size and the oversampling must be at least 1");
    // Studio's constructor turns the level's position in this list into an index without looking
    // for a miss, so an unknown name has to stop here.
    if (std::ranges::find(QualityLevels, shot.Quality, &QualityLevel::Name) == QualityLevels.end())
        json.Fail("there is no quality level " + shot.Quality);
}

} // namespace vexmoor
