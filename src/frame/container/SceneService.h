#pragma once

#include "engine/core/Handle.h"
#include "frame/container/Container.h"

namespace vexmoor
{

/// Base of the few classes that wire many services of a scene together: builders and mode states. They look each one
/// up when they need it, since some are bound late or bound again. Everything else takes references in its constructor.
class SceneService : public Tracked
{
public:
    explicit SceneService(Container& container) : _container(container) {}

protected:
    template <class T> T& Get() const { return _container.Resolve<T>(); }

    Container& _container;
};

} // namespace vexmoor
