#pragma once

#include "network/setup/NetworkValue.h"

namespace vexmoor
{

/// Tells the realtime client about the bot records.
class RealtimeCustomTypesBuilder
{
public:
    explicit RealtimeCustomTypesBuilder(realtime::CustomTypes& types) : _types(types) {}

    void Initialization();

private:
    realtime::CustomTypes& _types;
};

} // namespace vexmoor
