/*
 * Runs the scoreboard: it ranks the characters and fills one pooled row for each. The buttons do
 * not open or close the table themselves but ask the window state machine to move on, while Show
 * and Close do the actual work on the view. The table is rebuilt on Show, on a call from outside,
 * and whenever a character is added or removed, even while it is hidden.
 */
#include "hud/playerstable/PlayersTableController.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IStatisticContainer.h"
#include "frame/audio/IAudioController.h"
#include "frame/pooling/IPoolWrapper.h"
#include "frame/windows/IWindow.h"
#include "hud/playerstable/PlayersTableRowView.h"

namespace vexmoor
{

using Unit = EPlayersTableLogicUnit;

namespace
{

/// Most kills first, then fewest deaths, then most assists.
bool RanksAbove(const ICharacter* one, const ICharacter* other)
{
    const IStatisticContainer& a = one->StatisticContainer();
    const IStatisticContainer& b = other->StatisticContainer();
    // With 5 kills each, a character with 2 deaths stands above one with 3, whatever their
    // assists. Full equals rank neither way, as a sort needs.
    if (a.Kills() != b.Kills())
        return a.Kills() > b.Kills();
    if (a.Deaths() != b.Deaths())
        return a.Deaths() < b.Deaths();
    return a.Assists() > b.Assists();
}

} // namespace

PlayersTableController::PlayersTableController(ICharactersStorage& characters, IPoolWrapper& pool,
                                               IWindowFSM<EGameWindowType>& windowFsm, IAudioController& audio)
    : _characters(characters), _pool(pool), _windowFsm(windowFsm), _audio(audio)
{
    _characters.OnAddCharacter += {this, &PlayersTableController::OnCharactersChange};
    _characters.OnRemoveCharacter += {this, &PlayersTableController::OnCharactersChange};
}

void PlayersTableController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OpenButtonPressed, [this] {
        _audio.PlayClick();
        _windowFsm.Advance(EGameWindowType::PlayersTableWindow);
    });
    _binder.AddListenerObject(Unit::CloseButtonPressed, [this] {
        _audio.PlayClick();
        _windowFsm.Advance(EGameWindowType::NothingWindow);
    });
}

void PlayersTableController::OnCharactersChange(ICharacter& /*character*/)
{
    // Who came or went does not matter, since the whole ranking is made anew.
    UpdatePlayersTable();
}

void PlayersTableController::Show()
{
    // Scores may have changed since the last rebuild, so the rows are filled before the view
    // appears.
    UpdatePlayersTable();
    _binder.InvokeEvent(Unit::Show);
}

void PlayersTableController::Close()
{
    _binder.InvokeEvent(Unit::Hide);
    if (_onClose)
        _onClose();
}

void PlayersTableController::UpdatePlayersTable()
{
    std::vector<ICharacter*> ranked(_characters.GetCharacters().begin(), _characters.GetCharacters().end());
    std::ranges::stable_sort(ranked, RanksAbove);
    // Must come before the loop, which takes a row for each index of the ranking.
    MatchRowCount(ranked.size());
    for (size_t index = 0; index < ranked.size(); ++index)
        if (PlayersTableRowView* row = _playersTableRowViews[index].Get())
        {
            // Rows are not tied to characters: whichever row stands at this index is overwritten
            // in full, highlight included.
            const ICharacter& character = *ranked[index];
            row->SetData(character.Nickname(), character.StatisticContainer());
            // Each row in turn is sent behind all the others, so after the loop the rows stand in
            // ranking order.
            row->Object().SetSiblingIndex(std::numeric_limits<size_t>::max());
            row->SetHighlighted(character.IsLocalPlayer());
        }
    _binder.InvokeEvent(Unit::SetNumberOfPlayers, static_cast<int>(ranked.size()));
}

void PlayersTableController::MatchRowCount(size_t count)
{
    // Rows that no longer exist must not count, or too few would be spawned. It also makes the
    // despawning below free to use each handle untested.
    std::erase_if(_playersTableRowViews, [](const Handle<PlayersTableRowView>& row) { return !row; });
    while (_playersTableRowViews.size() < count)
    {
        GameObject* object = _pool.Spawn(RowPrefabName);
        // Unlike a nameplate, a row cannot be done without: the failure stops the update with an
        // exception.
        if (!object)
            throw std::logic_error("Error. The scene has no pool of " + std::string(RowPrefabName));
        _playersTableRowViews.emplace_back(object->RequireComponent<PlayersTableRowView>());
        // The view is handed only newly spawned rows; those kept from earlier rebuilds are not
        // announced again.
        _binder.InvokeEvent(Unit::AddInfo, *object);
    }
    while (_playersTableRowViews.size() > count)
    {
        // Which row goes is of no matter, because the caller refills all that remain.
        _pool.Despawn(_playersTableRowViews.front()->Object());
        _playersTableRowViews.erase(_playersTableRowViews.begin());
    }
}

void PlayersTableController::Dispose()
{
    _characters.OnAddCharacter -= {this, &PlayersTableController::OnCharactersChange};
    _characters.OnRemoveCharacter -= {this, &PlayersTableController::OnCharactersChange};
}

} // namespace vexmoor
