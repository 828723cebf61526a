/*
 * Taps the buttons of the debug panels' controller and reads from one shared string which panels
 * were opened and closed, and in what order. Two panels can be open together, and the list in the
 * settings must follow the taps.
 */
#include "app/debug/DebugPanelsController.h"
#include "engine/storage/SettingsStore.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace vexmoor
{
namespace
{

struct NotingPanel final : IDebugPanel
{
    NotingPanel(char letter, std::string& notes) : Letter(letter), Notes(notes) {}

    std::string Name() const override { return {Letter}; }
    EDebugPanelType Type() const override { return EDebugPanelType::Hot; }
    void OnOpen() override { Notes += {'+', Letter}; }
    void OnClose() override { Notes += {'-', Letter}; }
    void OnGui() override {}

    char Letter;
    std::string& Notes;
};

using DebugPanelsTest = EngineTest;

TEST_F(DebugPanelsTest, KeepsTwoPanelsOpenAndRemembersTheRow)
{
    engine.SetScreenSize({800, 600});
    auto& settings = engine.Get<SettingsStore>();
    settings.SetString("Debug.PanelsList", "a,b,c");
    // Declared before the panels that refer to it, so it is destroyed after them.
    std::string notes;
    NotingPanel a('a', notes);
    NotingPanel b('b', notes);
    NotingPanel c('c', notes);
    const DebugPanelsController panels({&a, &b, &c}, {}, engine);

    constexpr float Close = 85;
    const auto tap = [&](float fromLeft, float fromTop = 15) {
        RunFrames(2);
        Fingers(engine).Tap(Vector2(fromLeft, 600 - fromTop));
        RunFrames(2);
        // Hands over the notes of this tap and empties them for the next.
        return std::exchange(notes, "");
    };
    EXPECT_EQ(tap(160), "+a");
    EXPECT_EQ(tap(270), "+b");
    // A third panel pushes out the oldest, and b is told to open again without a close before it.
    EXPECT_EQ(tap(380), "-a+b+c");
    EXPECT_EQ(tap(Close), "-b-c+c");
    EXPECT_EQ(tap(380), "-c");

    tap(Close);
    for (const float row : {15.0f, 49.0f, 83.0f})
        tap(160, row);
    EXPECT_EQ(settings.GetString("Debug.PanelsList"), "c");
}

} // namespace
} // namespace vexmoor
