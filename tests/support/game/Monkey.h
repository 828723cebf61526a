#pragma once

// A player who understands nothing and touches everything: taps on controls and on bare screen, drags, several
// fingers at once, a word typed into a field, the phone put away and taken out again. It goes through the hub, both
// battles, the training range and the lobby on one profile, and after each burst it makes sure that the screen it
// has reached can be left: some control leads elsewhere, or the game moves on by itself.
//
//     Monkey monkey(playground, 7);
//     for (const std::string& finding : monkey.Play(600))
//         ADD_FAILURE() << finding;

#include "support/game/Playground.h"

#include <random>
#include <set>

namespace vexmoor
{

class Monkey
{
public:
    /// Each visit to a scene lasts a random time of at least a minute and at most `longestVisit` seconds.
    Monkey(Playground& playground, uint64_t seed, float longestVisit = 300);

    /// Plays that much game time; returns a line for each screen that could not be left and each error thrown at it.
    std::vector<std::string> Play(float seconds);

    /// How many start-ups it has made, the first included.
    int Visits() const { return _visits; }
    /// Every scene that it has looked at.
    const std::set<std::string>& ScenesSeen() const { return _scenesSeen; }

private:
    /// What the player can tell apart: the scene and the controls that a tap reaches.
    using Screen = std::vector<std::string>;

    void Visit(EStartTarget start);
    void Burst();
    void Act();
    void TapAControl();
    void TapAnywhere();
    void DragAnywhere();
    void SeveralFingers();
    void TypeIntoAField();
    void PutAway();
    void CheckTheWayOut();
    void ShortenRounds() const;

    Screen Look();
    /// On the screen and within reach of a tap.
    std::vector<GameObject*> PressableControls() const;
    Vector2 AnyPoint();
    float Chance() { return std::uniform_real_distribution<float>(0, 1)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    /// One of a list that is not empty.
    template <class List> const auto& Pick(const List& list)
    {
        return list[static_cast<size_t>(Between(0, static_cast<int>(std::size(list)) - 1))];
    }
    void Note(std::string finding);

    Playground& _playground;
    std::mt19937_64 _random;
    float _longestVisit;
    GameClient* _client = nullptr;
    float _playedSeconds = 0;
    int _visits = 0;
    std::vector<std::string> _findings;
    std::set<std::string> _scenesSeen;
};

} // namespace vexmoor
