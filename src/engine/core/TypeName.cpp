/*
 * Demangles a type's name and strips the namespace wherever it occurs, template arguments
 * included.
 */
#include "engine/core/TypeName.h"

#include "engine/core/Strings.h"

#include <boost/core/demangle.hpp>

namespace vexmoor
{

std::string TypeName(const std::type_info& type)
{
    return ReplaceAll(boost::core::demangle(type.name()), "vexmoor::", "");
}

} // namespace vexmoor
