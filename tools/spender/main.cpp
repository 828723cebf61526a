// Shows that a player's savings survive the game being killed at any moment. `play DIR` earns coins and buys skins
// in the lobby's shop by touches, on the profile in DIR, until it is killed. `kill COUNT` runs it on one profile and
// kills it that many times at random moments; after each kill the game must start on that profile without a
// complaint, with every coin accounted for: the balance and what the owned skins cost add up to what was earned.
//
// The player keeps a ledger beside the wallet, written in the frames that change the wallet, so that a purchase whose
// price was taken without its skin, or the other way round, shows as a difference.

#include "contracts/economy/ISkins.h"
#include "contracts/hub/LobbyWindowTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/windows/IWindow.h"
#include "services/translator/ITranslator.h"
#include "support/core/TemporaryFolder.h"
#include "support/game/Playground.h"

#include <fmt/format.h>

#include <csignal>
#include <iostream>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace vexmoor
{
namespace
{

constexpr std::string_view Usage = "usage: vexmoor-spender play DIR [SEED]    earns and spends until it is killed\n"
                                   "       vexmoor-spender kill COUNT [SEED]  kills the player that many times\n";
constexpr std::string_view EarnedKey = "ledger.earned";
constexpr std::string_view SpentKey = "ledger.spent";
constexpr float LongestWayIn = 60;

/// Keeps the log of a player that is about to be killed to what matters.
class QuietLog final : public ILogSink
{
public:
    void Write(ELogLevel level, std::string_view text) override
    {
        if (level != ELogLevel::Info)
            std::cerr << text << "\n";
    }
};

/// Fails on the first warning or error: a profile that loads with a complaint has lost something.
class StrictLog final : public ILogSink
{
public:
    void Write(ELogLevel level, std::string_view text) override
    {
        if (level != ELogLevel::Info)
            throw std::runtime_error(fmt::format("The log says: {}", text));
    }
};

using Wallet = ICurrencyStorage<ECurrencyType>;

int OwnedValue(const GameClient& client)
{
    int value = 0;
    for (const ShopSkinData& skin : client.Get<IShopSkinsDataProvider>().GetShopSkinDatas())
        if (!skin.IsDefault && skin.CurrencyType == ECurrencyType::Soft &&
            client.Get<IShopSkinsStorage>().SkinThereIs(skin.Name))
            value += skin.CurrencyValue;
    return value;
}

GameClient& EnterLobby(Playground& playground, const std::filesystem::path& profile)
{
    GameClient& client = playground.AddClient({.Start = EStartTarget::Lobby, .Profile = profile});
    if (!playground.RunUntil([&] { return client.IsIn(ESceneType::Lobby); }, LongestWayIn))
        throw std::runtime_error("The game did not reach the lobby on this profile.");
    return client;
}

[[noreturn]] void Play(const std::filesystem::path& profile, uint64_t seed)
{
    QuietLog log;
    const LogScope scope(&log);
    Playground playground(static_cast<uint32_t>(seed));
    std::mt19937_64 random(seed);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    GameClient& client = EnterLobby(playground, profile);
    auto& wallet = client.Get<Wallet>();
    auto& store = client.GetEngine().Get<SettingsStore>();
    if (!store.HasKey(EarnedKey))
    {
        store.SetInt(SpentKey, OwnedValue(client));
        store.SetInt(EarnedKey, wallet.GetCurrency(ECurrencyType::Soft) + OwnedValue(client));
    }
    int balance = wallet.GetCurrency(ECurrencyType::Soft);
    const CallbackOwner owner;
    wallet.OnChange += {&owner, [&](ECurrencyType type, int now) {
                            if (type != ECurrencyType::Soft)
                                return;
                            const std::string_view key = now > balance ? EarnedKey : SpentKey;
                            store.SetInt(key, store.GetInt(key) + std::abs(now - balance));
                            balance = now;
                        }};

    auto& windows = client.Get<IWindowFSM<ELobbyWindowType>>();
    Fingers& fingers = client.Touch();
    for (;;)
    {
        // As a battle's reward would.
        wallet.AddCurrency(ECurrencyType::Soft, between(100, 1500));
        playground.RunFrames(between(0, 3));
        // Now and then an advertisement lies over everything until it may be closed.
        if (fingers.IsShown("AdCard"))
        {
            if (fingers.CanPress("CloseAd"))
                fingers.Tap("CloseAd");
            else
                playground.RunFrames(10);
        }
        else if (fingers.CanPress("MessageWindow/Cancel"))
        {
            std::cerr << "A message: " << fingers.Find("MessageWindow/Message").RequireComponent<ui::Text>().GetText()
                      << "\n";
            fingers.Tap("MessageWindow/Cancel");
        }
        // The award window of a skin bought lies over the shop, outside the window machine.
        else if (fingers.CanPress("ItemAward/Select"))
            fingers.Tap(between(0, 1) == 0 ? "ItemAward/Select" : "ItemAward/Close");
        else if (windows.CurrentState() == ELobbyWindowType::ShopBank)
            fingers.Tap("ShopBank/OpenSkins");
        else if (windows.CurrentState() != ELobbyWindowType::ShopSkins)
            fingers.Tap("TabShop");
        else
        {
            std::vector<const ShopSkinData*> forSale;
            for (const ShopSkinData& skin : client.Get<IShopSkinsDataProvider>().GetShopSkinDatas())
                if (!skin.IsDefault && skin.CurrencyType == ECurrencyType::Soft &&
                    !client.Get<IShopSkinsStorage>().SkinThereIs(skin.Name))
                    forSale.push_back(&skin);
            if (forSale.empty())
                continue;
            const ShopSkinData& skin = *forSale[static_cast<size_t>(between(0, static_cast<int>(forSale.size()) - 1))];
            const std::string name = client.Get<ITranslator>().Get("SKIN_NAME_" + skin.Name);
            const auto rows = fingers.Find("ShopSkins/Skins/Rows").Children();
            const auto row = std::ranges::find_if(rows, [&](const GameObject* shown) {
                return shown->Find("Name")->RequireComponent<ui::Text>().GetText() == name;
            });
            if (row == rows.end())
                throw std::runtime_error(fmt::format("The shop has no row for {}.", name));
            GameObject& buy = *(*row)->Find("Buy");
            fingers.ScrollTo(buy);
            if (fingers.CanPress(buy))
                fingers.Tap(buy);
        }
    }
}

struct Audit
{
    /// Empty when it adds up.
    std::string Fault;
    int SkinsValue = 0;
    bool OwnsAll = false;
};

/// Loads the profile as the game does, and checks its ledger against the wallet and the skins.
Audit Inspect(const std::filesystem::path& profile)
{
    StrictLog log;
    const LogScope scope(&log);
    Playground playground;
    GameClient& client = EnterLobby(playground, profile);
    const auto& store = client.GetEngine().Get<SettingsStore>();
    const int balance = client.Get<Wallet>().GetCurrency(ECurrencyType::Soft);
    const int earned = store.GetInt(EarnedKey);
    const int spent = store.GetInt(SpentKey);
    const int owned = OwnedValue(client);
    int total = 0;
    for (const ShopSkinData& skin : client.Get<IShopSkinsDataProvider>().GetShopSkinDatas())
        if (!skin.IsDefault && skin.CurrencyType == ECurrencyType::Soft)
            total += skin.CurrencyValue;
    Audit audit{.SkinsValue = owned, .OwnsAll = owned == total};
    if (store.HasKey(EarnedKey) && (balance + spent != earned || spent != owned))
        audit.Fault = fmt::format("balance {} + spent {} != earned {}, or the skins owned cost {}", balance, spent,
                                  earned, owned);
    return audit;
}

int KillRepeatedly(int count, uint64_t seed, const char* self)
{
    std::mt19937_64 random(seed);
    // Start-up takes about a second; the kills fall before, during and after it.
    std::uniform_int_distribution<int> lifetime(100, 4000);
    std::optional<TemporaryFolder> profile(std::in_place);
    int purchases = 0;
    int bought = 0;
    for (int round = 1; round <= count; ++round)
    {
        std::string seedText = std::to_string(seed * 1000 + static_cast<uint64_t>(round));
        std::array<char*, 5> arguments{const_cast<char*>(self), const_cast<char*>("play"),
                                       const_cast<char*>(profile->Path().c_str()), seedText.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, self, nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("The player cannot be started.");
        std::this_thread::sleep_for(std::chrono::milliseconds(lifetime(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status))
            throw std::runtime_error(fmt::format("Kill {}: the player ended by itself, with status {}.", round,
                                                 WIFEXITED(status) ? WEXITSTATUS(status) : -1));
        const Audit audit = Inspect(profile->Path());
        if (!audit.Fault.empty())
            throw std::runtime_error(fmt::format("Kill {}: {}", round, audit.Fault));
        purchases += audit.SkinsValue > bought;
        bought = audit.SkinsValue;
        if (audit.OwnsAll)
        {
            profile.emplace();
            bought = 0;
        }
    }
    std::cout << fmt::format("{} kills; every profile loaded and added up; {} lives bought skins\n", count, purchases);
    return 0;
}

} // namespace
} // namespace vexmoor

int main(int argc, char** argv)
{
    const std::string_view mode = argc >= 3 ? argv[1] : "";
    const auto seed = argc == 4 ? vexmoor::ParseInt(argv[3]) : std::optional<int>(1);
    const auto count = mode == "kill" ? vexmoor::ParseInt(argv[2]) : std::nullopt;
    if (argc < 3 || argc > 4 || !seed || (mode != "play" && !count))
    {
        std::cerr << vexmoor::Usage;
        return 2;
    }
    try
    {
        if (mode == "play")
            vexmoor::Play(argv[2], static_cast<uint64_t>(*seed));
        return vexmoor::KillRepeatedly(*count, static_cast<uint64_t>(*seed), argv[0]);
    }
    catch (const std::exception& error)
    {
        std::cerr << "vexmoor-spender: " << error.what() << "\n";
        return 1;
    }
}
