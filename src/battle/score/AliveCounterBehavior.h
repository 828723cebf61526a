/*
 * Declares a counter whose one source of truth is a list of character pointers: the count is the
 * list's size, and events edit the list. Initialize has to run first, because it subscribes to
 * those events and arms the delayed sweep.
 */
#pragma once

#include "contracts/battle/IAliveCounterBehavior.h"
#include "engine/core/Handle.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class ICharactersStorage;

class AliveCounterBehavior final : public IAliveCounterBehavior, public Tracked
{
public:
    explicit AliveCounterBehavior(ICharactersStorage& characters) : _characters(characters) {}

    int CurrentAlive() const override { return static_cast<int>(_aliveCharacters.size()); }
    int MaxCharactersCount() const override { return _maxCharactersCount; }
    // A view of the member vector itself, so don't keep it across a spawn, death or removal.
    std::span<ICharacter* const> GetAliveCharacters() const override { return _aliveCharacters; }
    void Initialize() override;
    void SetMaxCharactersCount(int maxCharactersCount) override { _maxCharactersCount = maxCharactersCount; }
    void CustomUpdate(float deltaTime) override;

private:
    /// The first full count waits until the room's characters have arrived.
    static constexpr float AliveCharactersCountTimerDelay = 2;

    void Watch(ICharacter& character);
    void Add(ICharacter& character);
    void Remove(ICharacter& character);

    ICharactersStorage& _characters;
    std::vector<ICharacter*> _aliveCharacters;
    // Empty before Initialize and again once the sweep is done.
    std::optional<float> _aliveTimerDelay;
    int _maxCharactersCount = 0;
};

} // namespace vexmoor
