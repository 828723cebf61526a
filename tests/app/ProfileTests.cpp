/*
 * Checks that saved progress survives a killed process and three kinds of trouble with its file.
 * The trouble test runs the same course for each: save coins, quit, spoil the file, folder or
 * disk, start again, then compare what the player sees, what the log says and what is left on the
 * disk.
 */
#include "engine/core/Files.h"
#include "engine/ui/Text.h"
#include "frame/currency/ICurrencyStorage.h"
#include "support/FaultyDisk.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vexmoor
{
namespace
{

TEST(ProfileTest, AGameKilledWhileEarningAndSpendingAlwaysLoadsAndNeverHalfMakesAPurchase)
{
    // The work runs in a program of its own, because a kill ends a whole process. The exit status
    // brings back the verdict, and the quotes keep a path with spaces in one piece.
    const std::string command = fmt::format("'{}' kill 8 3", (ProgramFolder() / "vexmoor-spender").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

using ProfileTroubleTest = GameTest;

TEST_F(ProfileTroubleTest, EachTroubleOfTheSavedFileIsToldOnceAndLosesNothingSaved)
{
    constexpr int Coins = 777;
    const bool isRoot = geteuid() == 0;
    const struct
    {
        std::string Name;
        std::function<void(FaultyDisk&, const std::filesystem::path&)> Fault;
        std::string Told;
        std::string Logged;
    } troubles[] = {
        {"damaged",
         [](FaultyDisk&, const std::filesystem::path& folder) {
             std::string bytes = *ReadFile(folder / "settings.db");
             // The file keeps its length and its first 100 bytes; everything after them is
             // overwritten.
             std::fill(bytes.begin() + 100, bytes.end(), '?');
             WriteFile(folder / "settings.db", bytes);
         },
         "Your saved progress was damaged", "settings.db.damaged-1"},
        {"read-only",
         [isRoot](FaultyDisk& disk, const std::filesystem::path& folder) {
             // The folder's mode does not stop a test that runs as root.
             if (isRoot)
                 disk.readOnlyFolder = folder;
             else
                 chmod(folder.c_str(), 0500);
         },
         "may not write to your profile folder", "nothing is saved in this run"},
        {"full", [](FaultyDisk& disk, const std::filesystem::path&) { disk.full = true; },
         "Your progress cannot be saved right now", "were not saved"},
    };
    for (const auto& [name, fault, told, logged] : troubles)
    {
        // A new disk for each row, so that a fault set in one does not carry over to the next.
        FaultyDisk disk;
        GameClient& client = AddClientIn(ESceneType::Base);
        // Looked up at each use, because the restart replaces the wallet.
        const auto wallet = [&] { return &client.Get<ICurrencyStorage<ECurrencyType>>(); };
        // Adds just the difference, so the balance is 777 whatever a new profile starts with.
        wallet()->AddCurrency(ECurrencyType::Soft, Coins - wallet()->GetCurrency(ECurrencyType::Soft));
        // The client must be down before the file is read and spoiled, or it could still write to
        // it.
        client.Quit();
        const std::filesystem::path folder = client.ProfilePath();
        const std::optional<std::string> saved = ReadFile(folder / "settings.db");
        fault(disk, folder);
        const std::optional<std::string> faulty = ReadFile(folder / "settings.db");

        client.Start();
        ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Base); }, 30)) << name;
        // A full disk shows with the first save.
        wallet()->AddCurrency(ECurrencyType::Soft, 1);
        RunFrames(3);
        EXPECT_EQ(log.Take(logged), 1) << name;
        ASSERT_TRUE(client.Touch().IsShown("MessageWindow")) << name;
        EXPECT_THAT(client.Touch().Find("MessageWindow/Message").RequireComponent<ui::Text>().GetText(),
                    testing::HasSubstr(told))
            << name;
        client.SaveScreenshot("Profile/Trouble-" + name);
        client.Touch().Tap("MessageWindow/Cancel");
        // This causes another save under the same trouble, which must not bring the window back.
        wallet()->AddCurrency(ECurrencyType::Soft, 1);
        RunFrames(3);
        EXPECT_FALSE(client.Touch().IsShown("MessageWindow")) << name << ": told once.";

        if (name == "damaged")
        {
            // Compared inside EXPECT_TRUE, so a failure does not print the bytes of both files.
            EXPECT_TRUE(ReadFile(folder / "settings.db.damaged-1") == faulty) << "The damaged file is kept as it was.";
        }
        else
        {
            // 777 and the two single coins make 779: earning goes on in memory even while nothing
            // can be saved.
            EXPECT_EQ(wallet()->GetCurrency(ECurrencyType::Soft), Coins + 2) << name;
        }
        if (name == "read-only")
        {
            EXPECT_TRUE(ReadFile(folder / "settings.db") == saved) << "Nothing is written over what was saved.";
        }
        client.Kill();
        // Files cannot be removed from a folder without write permission, so the mode is restored
        // for the clean-up.
        if (!isRoot)
            chmod(folder.c_str(), 0700);
    }
}

} // namespace
} // namespace vexmoor
