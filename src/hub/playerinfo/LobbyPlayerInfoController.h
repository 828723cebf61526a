#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

class INetworkConnector;
class ITranslator;
class SharedData;

BOOST_DEFINE_ENUM_CLASS(ELobbyPlayerInfoLogicUnit, SetNickname, SetDanger, SetTranslator, Retranslate)

/// The panel with the player's name and respect. It also keeps the name that others see equal to the stored one.
class ILobbyPlayerInfo : public ILogic<ELobbyPlayerInfoLogicUnit>, public virtual IDisposable
{
public:
    /// Shows the stored nickname, whatever is passed.
    virtual void SetNickname(std::string_view nickname) = 0;
    virtual void SetDanger(int danger) = 0;
};

class LobbyPlayerInfoController final : public ILobbyPlayerInfo, public Tracked
{
public:
    LobbyPlayerInfoController(SharedData& sharedData, ITranslator& translator, INetworkConnector& connector);

    void SetNickname(std::string_view nickname) override;
    void SetDanger(int danger) override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void OnProfileChanged();

    SharedData& _sharedData;
    ITranslator& _translator;
    INetworkConnector& _connector;
};

} // namespace vexmoor
