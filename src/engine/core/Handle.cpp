/*
 * Counts the holders of each shared flag and ends a Tracked object's lifetime. The flag outlives
 * its object for as long as a handle or callback still watches it.
 */
#include "engine/core/Handle.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace vexmoor
{

void Lifetime::Release() noexcept
{
    if (--_flag->Watchers == 0)
        delete _flag;
}

Tracked::Tracked()
{
    _lifetime._flag = new Lifetime::Flag;
}

Tracked::~Tracked()
{
    // Runs after the derived destructors, so handles still test true during those unless
    // EndLifetime was called earlier.
    EndLifetime();
}

void ThrowNotTracked(const std::type_info& type)
{
    throw std::logic_error("Error. " + TypeName(type) + " must derive from Tracked to own a callback or a handle.");
}

void ThrowDeadHandle(bool wasSet)
{
    throw std::logic_error(wasSet ? "Error. An object was used after it had been destroyed."
                                  : "Error. An empty handle was used.");
}

} // namespace vexmoor
