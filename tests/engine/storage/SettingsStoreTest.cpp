/*
 * Checks that the settings reach their SQLite file once a frame, or when the store is destroyed,
 * and that trouble with the file or the disk costs as little as possible. The usual pattern is to
 * change one store, run a frame, and open a second store on the same file, which sees only what
 * was really saved. Faults are made by killing a process, locking or overwriting the file, and
 * through FaultyDisk. Trouble shows in two places, the log and TakeUntoldTrouble, and each tells
 * of it once while it lasts.
 */
#include "engine/storage/SettingsStore.h"
#include "engine/core/Files.h"
#include "engine/storage/SettingsDatabase.h"
#include "support/EngineTest.h"
#include "support/FaultyDisk.h"
#include "support/core/TemporaryFolder.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexmoor
{
namespace
{

class SettingsStoreTest : public EngineTest
{
protected:
    /// Saves frames of three keys that belong together until it is killed, and tells the pipe each one it has saved.
    [[noreturn]] void SaveForever(int pipe)
    {
        Guarded([&] {
            SettingsStore store(engine, file);
            // Goes on from the frame found in the file, so the numbers rise through all the rounds
            // of killing.
            for (int frame = store.GetInt("first") + 1;; ++frame)
            {
                store.SetInt("first", frame);
                // The letter follows from the frame, 27 giving 'b', so a text from another frame
                // than the integers shows. Its length gives the kill a chance to fall in the
                // middle of a write.
                store.SetString("middle", std::string(20'000, static_cast<char>('a' + frame % 26)));
                store.SetInt("last", frame);
                RunFrames(1);
                // Told only after the frame is saved, so the reader's last number is one that must
                // be in the file.
                if (write(pipe, &frame, sizeof frame) < 0)
                    return;
            }
        });
        // Leaves without unwinding, so the forked copy neither destroys the test's objects nor
        // goes on with the other tests.
        _exit(1);
    }

    TemporaryFolder folder;
    // Declared after the folder, from which it is initialised.
    std::filesystem::path file = folder.Path() / "settings.db";
};

TEST_F(SettingsStoreTest, EachFrameIsSavedWithItsTypes)
{
    // The length is given because the text has a zero byte inside: 3 bytes up to and with it, and
    // 12 for six Cyrillic letters in UTF-8.
    const std::string text("12\0Привет", 15);
    SettingsStore store(engine, file);
    store.SetInt("cleared", 1);
    RunFrames(1);
    // "cleared" is already in the file by now, so the deletion has to reach the file as well.
    store.DeleteAll();
    store.SetString("text", text);
    store.SetString("digits", "7");
    store.SetInt("int", -7);
    store.SetFloat("float", 2);
    // Nothing is written before the frame ends.
    EXPECT_FALSE(SettingsStore(engine, file).HasKey("int"));
    RunFrames(1);

    const SettingsStore reopened(engine, file);
    EXPECT_FALSE(reopened.HasKey("cleared"));
    EXPECT_EQ(reopened.GetString("text"), text);
    EXPECT_EQ(reopened.GetInt("int"), -7);
    EXPECT_EQ(reopened.GetFloat("float"), 2);
    // A value is given back only as the type it was stored as. The text "7" is not read as an
    // integer, nor is the float 2, and the default comes instead.
    EXPECT_EQ(reopened.GetInt("digits", 99), 99);
    EXPECT_EQ(reopened.GetInt("float", 99), 99);
    EXPECT_EQ(reopened.GetString("int", "default"), "default");
}

TEST_F(SettingsStoreTest, AProcessKilledWhileSavingLosesNoFrameAndLeavesNoHalfOfOne)
{
    for (const int framesToLive : {1, 7, 60, 150, 333})
    {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(ends[0]);
            SaveForever(ends[1]);
        }
        // The parent must give up its writing end, or read would wait forever after the child's
        // death instead of returning 0.
        close(ends[1]);
        int saved = 0;
        // Reading goes on after the kill, so that reports still in the pipe are counted and saved
        // ends as the last one sent.
        for (int count = 1; read(ends[0], &saved, sizeof saved) > 0; ++count)
            if (count == framesToLive)
                kill(child, SIGKILL);
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // An exit with 1 would mean that saving ended by itself and the kill tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const SettingsStore store(engine, file);
        const int frame = store.GetInt("first");
        // The file may be ahead, as the child can die between saving a frame and telling of it.
        EXPECT_GE(frame, saved);
        EXPECT_EQ(store.GetInt("last"), frame);
        EXPECT_TRUE(store.GetString("middle") == std::string(20'000, static_cast<char>('a' + frame % 26)));
    }
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAside)
{
    // No frame runs here: the temporary store saves as it is destroyed. The long value makes the
    // file larger than the 9000 bytes kept of it.
    SettingsStore(engine, file).SetString("key", std::string(20'000, 'x'));
    const std::string cutShort = ReadFile(file)->substr(0, 9000);

    int number = 0;
    for (const std::string& damaged : {cutShort, std::string(5000, '?')})
    {
        WriteFile(file, damaged);
        SettingsStore(engine, file).SetInt("fresh", ++number);
        EXPECT_EQ(log.Take("settings.db.damaged-"), 1);
        // The damaged file is kept byte for byte, and the number in its name counts up, so the
        // second does not replace the first.
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(number)) == damaged);
        EXPECT_EQ(SettingsStore(engine, file).GetInt("fresh"), number);
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedOnceAndTriedAgain)
{
    SettingsStore store(engine, file);
    sqlite3* rival = nullptr;
    sqlite3_open(file.c_str(), &rival);
    // Takes SQLite's write lock, so the store cannot write while the rival holds it.
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.SetInt("coins", 5);
    RunFrames(3);
    EXPECT_EQ(log.Take("were not saved"), 1);

    // Closing rolls back the open transaction and frees the lock. The next frame saves the 5
    // without another SetInt.
    sqlite3_close(rival);
    RunFrames(1);
    EXPECT_EQ(SettingsStore(engine, file).GetInt("coins"), 5);
}

TEST_F(SettingsStoreTest, ADamagedFileGivesUpWhatCanStillBeRead)
{
    constexpr int Keys = 400;
    const auto key = [](int index) { return fmt::format("key{:03}", index); };
    const auto value = [](int index) { return std::string(100, static_cast<char>('a' + index % 26)); };
    {
        SettingsStore store(engine, file);
        for (int index = 0; index < Keys; ++index)
            store.SetString(key(index), value(index));
    }
    std::string bytes = *ReadFile(file);
    // The start of the file stays readable, so this is a database with lost pages rather than no
    // database at all.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), '?');
    WriteFile(file, bytes);

    SettingsStore store(engine, file);
    EXPECT_EQ(log.Take("settings.db.damaged-1"), 1);
    EXPECT_EQ(store.TakeUntoldTrouble(), ESettingsTrouble::Damaged);
    int kept = 0;
    for (int index = 0; index < Keys; ++index)
        if (store.HasKey(key(index)))
        {
            ++kept;
            // A key may be lost, but one that is kept must have its whole value.
            EXPECT_EQ(store.GetString(key(index)), value(index)) << key(index);
        }
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, Keys);
    int keptAgain = 0;
    // Opened with no frame run in between, so what was rescued must have been written while the
    // first store was opening.
    const SettingsStore reopened(engine, file);
    for (int index = 0; index < Keys; ++index)
        keptAgain += reopened.HasKey(key(index)) ? 1 : 0;
    EXPECT_EQ(keptAgain, kept) << "What was read of the damaged file is in the new one.";
}

TEST_F(SettingsStoreTest, AFullDiskLosesNothingSavedAndTheChangesAreSavedOnceThereIsRoom)
{
    FaultyDisk disk;
    SettingsStore store(engine, file);
    store.SetInt("coins", 5);
    RunFrames(1);

    disk.full = true;
    store.SetInt("coins", 9);
    store.SetInt("gems", 1);
    RunFrames(3);
    EXPECT_EQ(log.Take("were not saved"), 1);
    EXPECT_EQ(store.TakeUntoldTrouble(), ESettingsTrouble::CannotWrite);
    // Taking the trouble marks it as told, though the changes are still unsaved.
    EXPECT_EQ(store.TakeUntoldTrouble(), std::nullopt) << "Told once while it lasts.";

    disk.full = false;
    // The failed writes left the last good state in the file; 9 and the gems are still only in
    // memory.
    EXPECT_EQ(SettingsStore(engine, file).GetInt("coins"), 5);
    RunFrames(1);
    const SettingsStore reopened(engine, file);
    EXPECT_EQ(reopened.GetInt("coins"), 9);
    EXPECT_EQ(reopened.GetInt("gems"), 1);
}

TEST_F(SettingsStoreTest, AGameStartedOnAFullDiskPlaysOnAndSavesOnceThereIsRoom)
{
    FaultyDisk disk;
    disk.full = true;
    SettingsStore store(engine, file);
    // Opening fails to write as well, yet the store must come up and take changes.
    EXPECT_EQ(log.Take("saving them will be tried again"), 1);
    EXPECT_EQ(store.TakeUntoldTrouble(), ESettingsTrouble::CannotWrite);
    store.SetInt("coins", 5);
    RunFrames(3);

    disk.full = false;
    RunFrames(1);
    EXPECT_EQ(SettingsStore(engine, file).GetInt("coins"), 5);
}

TEST_F(SettingsStoreTest, AFolderThatMayNotBeWrittenIsReadAndLeftAsItWas)
{
    {
        SettingsStore store(engine, file);
        store.SetInt("coins", 5);
        store.SetString("name", "Anna");
    }
    const std::string saved = *ReadFile(file);
    // The folder's mode does not stop a test that runs as root.
    FaultyDisk disk;
    // Root may write whatever the mode says, so for root the disk itself is made to refuse. Others
    // get 0500, which allows reading and entering the folder but no new files in it.
    const bool isRoot = geteuid() == 0;
    if (isRoot)
        disk.readOnlyFolder = folder.Path();
    else
        ASSERT_EQ(chmod(folder.Path().c_str(), 0500), 0);

    SettingsStore store(engine, file);
    EXPECT_EQ(log.Take("nothing is saved in this run"), 1);
    EXPECT_EQ(store.TakeUntoldTrouble(), ESettingsTrouble::ReadOnly);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("name"), "Anna");
    store.SetInt("coins", 6);
    RunFrames(2);
    // Changes hold for this run in memory, while the file stays the same to the byte.
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_TRUE(ReadFile(file) == saved);
    // Files can be removed only from a folder that may be written, so the mode is put back before
    // the folder is cleared away.
    if (!isRoot)
        chmod(folder.Path().c_str(), 0700);
}

} // namespace
} // namespace vexmoor
