/*
 * Builds a hub cut down to the economy's windows, so that tests can work them by touch. The
 * fixture's constructor replaces the content and the installer of the Base scene before a client
 * is added. The installer then binds the services, loads tables and saves, joins the windows'
 * logic to their views and starts the window machine, which keeps one current window and moves on
 * when that window reports a result. Enter and ReEnter return once a rewarded ad is loaded, so a
 * test that needs a video does not have to wait for one.
 */
#include "economy/EconomyWindowsTest.h"

#include "app/startup/SceneTable.h"
#include "app/startup/SharedContainer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/IItemAwardWindowController.h"
#include "contracts/economy/ILeagueDataProvider.h"
#include "economy/award/ItemAwardWindowView.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "economy/bank/IShopBankController.h"
#include "economy/bank/ShopBankView.h"
#include "economy/bank/ShopIAPData.h"
#include "economy/common/EconomyWindows.h"
#include "economy/crosspromo/CrossPromoWindowView.h"
#include "economy/crosspromo/ICrossPromoWindow.h"
#include "economy/rank/IRankWindowController.h"
#include "economy/rank/RankWindowView.h"
#include "economy/rateme/RateMeWindowController.h"
#include "economy/rateme/RateMeWindowView.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "economy/skinshop/ShopSkinsView.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksWindowView.h"
#include "economy/tasks/IDailyTasksWindow.h"
#include "engine/outside/AdCardView.h"
#include "engine/scene/Engine.h"
#include "engine/web/ILinkOpener.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "frame/currency/CurrencyStorage.h"
#include "frame/messagebox/MessageBoxController.h"
#include "frame/messagebox/MessageBoxControllerView.h"
#include "frame/navigation/InfrastructureTemplate.h"
#include "frame/pooling/PoolWrapper.h"
#include "services/ads/IAds.h"
#include "services/translator/ITranslator.h"
#include "support/game/GameClient.h"

namespace vexmoor
{
namespace
{

/// Shows the window asked for and closes the one before, acting on the windows' results as the hub would.
class FixtureWindows final : public IBaseWindowFSM, public Tracked
{
public:
    FixtureWindows(IShopBankController& bank, IShopSkinsController& skins, IRankWindowController& rank,
                   ICrossPromoWindowController& crossPromo, IRateMeWindowController& rateMe, IMessageBox& messages,
                   ITranslator& translator, Engine& engine)
        : _windows{{EBaseWindowType::MainMenu, &_nothing},
                   {EBaseWindowType::ShopBank, &bank},
                   {EBaseWindowType::ShopSkins, &skins},
                   {EBaseWindowType::General, &rank},
                   {EBaseWindowType::CrossPromoWindow, &crossPromo},
                   {EBaseWindowType::RateMeWindow, &rateMe}},
          _messages(messages), _translator(translator), _links(engine.Get<ILinkOpener>())
    {
        // The bank and the skins shop lead to each other; a result other than OnSkins here, or
        // OnBank below, goes back to the main menu.
        bank.SubscribeWindowResult({this, [this](EShopBankWindowResult result) {
                                        Switch(result == EShopBankWindowResult::OnSkins ? EBaseWindowType::ShopSkins
                                                                                        : EBaseWindowType::MainMenu);
                                    }});
        skins.SubscribeWindowResult({this, [this](EShopSkinsWindowResult result) {
                                         Switch(result == EShopSkinsWindowResult::OnBank ? EBaseWindowType::ShopBank
                                                                                         : EBaseWindowType::MainMenu);
                                     }});
        rank.SubscribeWindowResult({this, [this] { Switch(EBaseWindowType::MainMenu); }});
        crossPromo.SubscribeWindowClose({this, [this] { Switch(EBaseWindowType::MainMenu); }});
        // The rating window has two ways out: closing it returns to the menu directly, while
        // giving stars goes through Rated, which makes the switch itself.
        rateMe.SetOnClose({this, [this] { Switch(EBaseWindowType::MainMenu); }});
        rateMe.SetOnStars({this, &FixtureWindows::Rated});
    }

    // Uses Start rather than Switch because there is no earlier window to close and no change to
    // announce.
    void Initialize() override { Start(EBaseWindowType::MainMenu); }
    EBaseWindowType CurrentState() const override { return _current; }
    void Start(EBaseWindowType stateType) override
    {
        // Set before Show, so that code run while the window opens already gets the new state from
        // CurrentState.
        _current = stateType;
        // at() throws std::out_of_range for a window type without an entry in the map, so a new
        // type has to be added in the constructor first.
        _windows.at(stateType)->Show();
    }
    void Switch(EBaseWindowType stateType) override
    {
        // Kept aside because Start overwrites _current, and the announcement at the end needs both
        // states. The old window closes before the new one shows, and listeners are told last,
        // when CurrentState is already the new one. Switching to the current window closes it and
        // shows it again.
        const EBaseWindowType previous = _current;
        _windows.at(previous)->Close();
        Start(stateType);
        OnChangeState(previous, stateType);
    }

private:
    void Rated(int stars)
    {
        // The limit itself counts as a high rating and opens the store link.
        if (stars >= RateMeWindowController::LowestRatingForStore)
        {
            _links.Open(std::string(RateMeWindowController::GameStoreLink));
            Switch(EBaseWindowType::MainMenu);
            return;
        }
        // After a low rating the rating window stays current under the message; the menu comes
        // back only from the message's callback.
        _messages.ShowMessage(_translator.Get("THANK_YOU"), _translator.Get("THANK_YOU_FEEDBACK"),
                              {this, [this] { Switch(EBaseWindowType::MainMenu); }}, "OK");
    }

    // Declared ahead of the map, which holds its address as the MainMenu entry, so that closing or
    // showing the menu needs no special case.
    NothingWindow _nothing;
    std::map<EBaseWindowType, IWindow*> _windows;
    IMessageBox& _messages;
    ITranslator& _translator;
    ILinkOpener& _links;
    EBaseWindowType _current = EBaseWindowType::MainMenu;
};

// Installs the fixture hub in a fixed order: bindings, sound and message box, balances, windows,
// and the window machine at the end.
class EconomyWindowsInfrastructure final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override
    {
        _container.Bind<IAudioController2D, AudioController2D>();
        _container.Bind<IAudioController3D, AudioController3D>();
        _container.Bind<IAudioController, SimpleAudioController>();
        _container.Bind<IMessageBox, MessageBoxController>();
        _container.Bind<IPoolWrapper, PoolWrapper>();
        _container.Bind<ICurrencyStorage<ECurrencyType>, CurrencyStorage>();
        // Bound before the windows that its constructor takes, which come with the next line. This
        // works because the machine is asked for only at the end, when those bindings exist.
        _container.Bind<IBaseWindowFSM, FixtureWindows>();
        BindHubEconomyWindows(_container);

        Get<IAudioController>().Initialize2DAudio("Sounds/Common", 4, "Sounds/Common");
        Join<IMessageBox>(_engine.RequireComponent<MessageBoxControllerView>());
        // Loaded before the windows are installed, so that whatever reads a balance during their
        // Initialize gets the saved one.
        Get<ICurrencyStorage<ECurrencyType>>().Load();
        InstallWindows();
        Get<IBaseWindowFSM>().Initialize();
    }

private:
    // The view is found by its class alone, so the scene file must hold a component of each view
    // type joined below.
    template <class Logic, class ViewClass> void JoinByType() { Join<Logic>(_engine.RequireComponent<ViewClass>()); }

    /// As the hub does, with no player for the skins shop to dress.
    void InstallWindows()
    {
        // Three passes whose order matters: tables and saves, then views, then Initialize. A
        // controller that starts up can therefore count on both its data and its view.
        Get<IGameStatisticStorage>().Load();
        Get<IShopIAPsDataProvider>().LoadData("Jsons/ShopBank");
        Get<IAdProductsCooldownController>().Load();
        Get<ILeagueDataProvider>().LoadData("Jsons/Leagues");
        Get<IDailyTasksDataProvider>().LoadData("Jsons/DailyTasks");

        JoinByType<IItemAwardWindowController, ItemAwardWindowView>();
        JoinByType<IShopBankController, ShopBankView>();
        JoinByType<IShopSkinsController, ShopSkinsView>();
        JoinByType<IRankWindowController, RankWindowView>();
        JoinByType<IDailyTasksWindowController, DailyTasksWindowView>();
        JoinByType<IDailyTaskSkipMessage, DailyTaskSkipMessageView>();
        JoinByType<ICrossPromoWindowController, CrossPromoWindowView>();
        JoinByType<IRateMeWindowController, RateMeWindowView>();

        Get<IShopBankController>().Initialize();
        Get<IShopSkinsController>().Initialize(Get<IBaseAvatarController>());
        Get<IRankWindowController>().Initialize();
        // Fills the slots, so it comes after the tasks' table has been loaded and before the
        // window that shows them is initialised.
        Get<IDailyTasksProgressStorage>().Initialize();
        Get<IDailyTasksWindowController>().Initialize();
        // These two do work as frames pass, which is why tests run a frame or two after moving the
        // clock before they look at the tasks.
        RegisterUpdatables<IDailyTasksWindowController, ICrossPromoWindowBuilder>();
    }

    void DisposeServices() override
    {
        _container
            .DisposeEach<IShopBankController, IShopSkinsController, IItemAwardWindowController, IRankWindowController,
                         IDailyTasksWindowController, IDailyTaskSkipMessage, ICrossPromoWindowController>();
    }
};

} // namespace

EconomyWindowsTest::EconomyWindowsTest()
{
    // The game goes on loading the Base scene under its usual path and gets the fixture's windows
    // instead. Both replacements must be in place before Enter adds a client.
    resources.Override("Scenes/Base.json", *resources.ReadFile("Economy/Windows.json"));
    ReplaceInstaller(SceneRow::Of<EconomyWindowsInfrastructure>(ESceneType::Base));
}

GameClient& EconomyWindowsTest::Enter()
{
    client = &AddClientIn(ESceneType::Base);
    // A timeout is thrown because googletest's ASSERT macros need a function returning void. The
    // exception still fails the test and keeps it from going on without an ad.
    if (!RunUntil([this] { return client->Get<IAds>().IsReadyRewarded(); }))
        throw std::runtime_error("No rewarded ad was loaded.");
    return *client;
}

void EconomyWindowsTest::ReEnter()
{
    client->Restart();
    // The scene is checked first, so the ads service is not asked for until the game is back in
    // the hub.
    if (!RunUntil([this] { return client->IsIn(ESceneType::Base) && client->Get<IAds>().IsReadyRewarded(); }))
        throw std::runtime_error("The game did not come back to the hub with an ad loaded.");
}

void EconomyWindowsTest::Open(EBaseWindowType window)
{
    // The half second gives the window time to open before a test taps or reads it.
    client->Get<IBaseWindowFSM>().Switch(window);
    RunSeconds(0.5f);
}

void EconomyWindowsTest::WatchVideo(bool toTheEnd)
{
    // The extra 0.2 seconds carry the card safely past the end of its countdown; the 0.2 after the
    // tap give the game time to act on the result.
    if (toTheEnd)
        RunSeconds(AdCardView::RewardedSeconds + 0.2f);
    client->Touch().Tap("CloseAd");
    RunSeconds(0.2f);
}

} // namespace vexmoor
