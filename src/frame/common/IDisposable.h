#pragma once

namespace vexmoor
{

/// Inherit it virtually: many classes reach it through more than one interface.
class IDisposable
{
public:
    virtual ~IDisposable() = default;

    /// Unhooks the object from everything it listens to. It frees nothing, and may be called again.
    virtual void Dispose() = 0;
};

} // namespace vexmoor
