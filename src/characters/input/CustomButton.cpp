#include "characters/input/CustomButton.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(CustomButton);

} // namespace vexmoor
