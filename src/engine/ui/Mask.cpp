/*
 * Reads an optional radius, which stays 0 when not given.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor::ui
{

VX_COMPONENT(Mask);

void Mask::ReadFields(FieldReader& fields)
{
    fields.Read("radius", _radius);
}

} // namespace vexmoor::ui
