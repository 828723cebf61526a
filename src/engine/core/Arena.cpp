/*
 * Stores untyped pointers with their deleters and frees them from the back.
 */
#include "engine/core/Arena.h"

namespace vexmoor
{

void Arena::Clear()
{
    while (!_objects.empty())
    {
        const auto [object, deleter] = _objects.back();
        // Popped before the deleter runs, so a destructor that reaches this arena finds a
        // consistent list.
        _objects.pop_back();
        deleter(object);
    }
}

void Arena::Keep(void* object, Deleter deleter)
{
    _objects.emplace_back(object, deleter);
}

} // namespace vexmoor
