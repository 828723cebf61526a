/*
 * Words the error for a mismatched payload: a missing one is reported as "nothing", a read-only
 * one with "const".
 */
#include "frame/binder/Payload.h"

#include "engine/core/TypeName.h"

#include <fmt/core.h>

namespace vexmoor
{

void Payload::ThrowMismatch(const std::type_info& wanted) const
{
    const std::string sent = _type ? (_isConst ? "const " : "") + TypeName(*_type) : "nothing";
    throw PayloadMismatch{fmt::format("was sent {}, but its listener takes {}", sent, TypeName(wanted))};
}

} // namespace vexmoor
