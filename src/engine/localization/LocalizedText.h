#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vexmoor
{

/// Keeps the Text on its object showing one translated key, also through a change of language.
class LocalizedText final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void Redraw();

    std::string _key;
};

} // namespace vexmoor
