#pragma once

#include "contracts/battle/IDeathAreaController.h"

namespace vexmoor
{

/// A death area that stays where a test puts it and shows when the test says so.
struct FixedDeathArea final : IDeathAreaController
{
    Vector3 Position() const override { return Centre; }
    bool IsShow() const override { return IsShown; }
    float Diameter() const override { return Size; }
    void Initialize(float) override {}
    void Run() override {}
    bool CheckPointInRadius(Vector3) const override { return true; }
    void Dispose() override {}

    void SetShown(bool isShown)
    {
        IsShown = isShown;
        OnChangeShow(isShown);
    }

    Vector3 Centre;
    float Size = 0;
    bool IsShown = false;
};

} // namespace vexmoor
