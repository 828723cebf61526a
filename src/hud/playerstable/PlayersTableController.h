/*
 * Ties the character storage to the scoreboard window, keeping the rows on screen as a list of
 * handles whose order is the order shown.
 */
#pragma once

#include "contracts/hud/EGameWindowType.h"
#include "engine/core/Handle.h"
#include "hud/playerstable/IPlayersTableController.h"

namespace vexmoor
{

class IAudioController;
class ICharacter;
class ICharactersStorage;
class IPoolWrapper;
class PlayersTableRowView;
template <class T> class IWindowFSM;

class PlayersTableController final : public IPlayersTableController, public Tracked
{
public:
    static constexpr std::string_view RowPrefabName = "PlayersTableRow";

    PlayersTableController(ICharactersStorage& characters, IPoolWrapper& pool, IWindowFSM<EGameWindowType>& windowFsm,
                           IAudioController& audio);

    // Holds a single callback, so a second call replaces the first instead of adding to it.
    void SetOnClose(Action<> onClose) override { _onClose = std::move(onClose); }
    void UpdatePlayersTable() override;
    void Show() override;
    void Close() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void OnCharactersChange(ICharacter& character);
    void MatchRowCount(size_t count);

    // The storage, pool, window state machine and audio are held by reference, so each of them
    // must outlive the controller.
    ICharactersStorage& _characters;
    IPoolWrapper& _pool;
    IWindowFSM<EGameWindowType>& _windowFsm;
    IAudioController& _audio;
    Action<> _onClose;
    /// In screen order.
    std::vector<Handle<PlayersTableRowView>> _playersTableRowViews;
};

} // namespace vexmoor
