/*
 * Steps the test engine by frames of fixed length and builds objects from JSON written in a test.
 */
#include "support/EngineTest.h"

#include "engine/core/Files.h"
#include "engine/scene/ObjectTemplate.h"

namespace vexmoor
{

std::vector<std::string> TestResourceRoots()
{
    auto roots = Resources::ShippedRoots();
    roots.insert(roots.begin(), ProgramFolder() / "fixtures");
    return roots;
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        engine.RunFrame(FrameTime);
}

void EngineTest::RunSeconds(float seconds)
{
    // Rounds to whole frames: 0.1 s gives three, while 0.01 s gives none.
    RunFrames(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the time, so one that already holds costs no frame.
    for (const float end = engine.Time() + seconds; !condition(); RunFrames(1))
        if (engine.Time() >= end)
            return false;
    return true;
}

GameObject& EngineTest::Instantiate(std::string json)
{
    // A number of its own keeps each template from replacing an earlier one.
    const std::string path = fmt::format("Written{}", ++_writtenTemplates);
    // Parsed before the text is moved away.
    const Json tree = Json::Parse(json, path);
    resources.Override(path + ".json", std::move(json));
    GameObject& object = engine.Instantiate(resources.Require<ObjectTemplate>(path));
    if (const Json* name = tree.Find("name"))
        object.SetName(name->AsString());
    return object;
}

} // namespace vexmoor
