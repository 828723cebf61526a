/*
 * Gives access to assets through one virtual method, Library. The loading templates cannot be
 * virtual themselves, so they call it and work with whatever library the implementation returns.
 */
#pragma once

#include "engine/core/Resources.h"

namespace vexmoor
{

class IEngineResourceProvider
{
public:
    virtual ~IEngineResourceProvider() = default;

    /// Null when there is none.
    template <Resource T> const T* LoadAsset(std::string_view path) const { return Library().Load<T>(path); }
    template <Resource T> std::vector<const T*> LoadAssets(std::string_view folder) const
    {
        return Library().LoadAll<T>(folder);
    }

    virtual Resources& Library() const = 0;
};

class EngineResourceProvider final : public IEngineResourceProvider
{
public:
    explicit EngineResourceProvider(Resources& library) : _library(library) {}

    Resources& Library() const override { return _library; }

private:
    // Not owned. Being a reference, it can be handed out as mutable from the const method.
    Resources& _library;
};

} // namespace vexmoor
