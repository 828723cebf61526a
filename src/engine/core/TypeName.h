#pragma once

#include <string>
#include <typeinfo>

namespace vexmoor
{

/// A type's name as written in the code, without the project's namespace, for messages.
std::string TypeName(const std::type_info& type);

} // namespace vexmoor
