/*
 * Declares the store that keeps loaded dialogues, at most one per type, for as long as it lives.
 */
#pragma once

#include "hub/dialogues/Dialogues.h"

namespace vexmoor
{

class IEngineResourceProvider;

class DialoguesDataProvider final : public IDialoguesDataProvider
{
public:
    explicit DialoguesDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(EDialogType type, std::string_view path) override;
    void LoadData(const std::map<EDialogType, std::string>& paths) override;
    const DialogueData& GetDialogue(EDialogType type) const override;

private:
    IEngineResourceProvider& _resources;
    // References from GetDialogue stay valid through later loads, since a map does not move its
    // entries when others are added.
    std::map<EDialogType, DialogueData> _dialogues;
};

} // namespace vexmoor
