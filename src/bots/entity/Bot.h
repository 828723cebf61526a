/*
 * Declares the bot entity, which ties an id, an AI model and the body's controllers to the shared
 * character parts. The parts are passed in by reference and have to outlive the bot.
 */
#pragma once

#include "bots/entity/IBot.h"
#include "characters/player/CharacterParts.h"

namespace vexmoor
{

/// Holds a bot's parts together. It knows nothing of the AI's decisions or of the network.
class Bot final : public CharacterParts<IBot>, public Tracked
{
public:
    Bot(int id, bool isLocal, ICharacterModel& model, IBotControllersContainer& controllersContainer,
        IWeaponsContainer& weaponsContainer, IBotAiModel& aiModel, IInventory& inventory);

    int Id() const override { return _id; }
    bool IsBot() const override { return true; }

    IBotAiModel& AiModel() const override { return _aiModel; }
    IBotControllersContainer& ControllersContainer() const override { return _controllersContainer; }
    // Valid only after the builder has filled the controllers container.
    IAvatarHittingController& AvatarHittingController() const override;
    IAvatarAnimationController& AvatarAnimationController() const override;

    void SetIsLocal(bool isLocal) override;

    IBot& Build(ICharactersStorage& charactersStorage) override;
    void Spawn() override;
    void Die() override;
    void Destroy() override;
    void Dispose() override;

private:
    // Private here, so outside callers reach it through the interface that declares it.
    void SetInvulnerability(float seconds) override;

    int _id;
    IBotControllersContainer& _controllersContainer;
    IBotAiModel& _aiModel;
};

} // namespace vexmoor
