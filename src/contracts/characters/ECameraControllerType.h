#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

/// No camera is registered for `Following` or `Dialogues`: switching to those turns all the others off.
BOOST_DEFINE_ENUM_CLASS(ECameraControllerType, None, FirstPerson, ThirdPerson, Airplane, Following, Dialogues)

} // namespace vexmoor
