#pragma once

namespace vexmoor
{

struct Mesh;

/// A component that shows a mesh. A collider on the same object takes its shape from it.
class IMeshSource
{
public:
    virtual ~IMeshSource() = default;
    virtual const Mesh* GetMesh() const = 0;
};

} // namespace vexmoor
