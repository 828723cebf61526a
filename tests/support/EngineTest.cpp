#include "support/EngineTest.h"

#include "engine/core/Files.h"
#include "engine/scene/ObjectTemplate.h"

#include <dlfcn.h>
#include <link.h>

namespace vexmoor
{

std::vector<std::string> TestResourceRoots()
{
    auto roots = Resources::ShippedRoots();
    roots.insert(roots.begin(), ProgramFolder() / "fixtures");
    return roots;
}

void PinLoadedLibraries()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t /*size*/, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// The desktop's message bus, which the window system loads, keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus-1.so\n";
}

EngineTest::~EngineTest()
{
    PinLoadedLibraries();
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        engine.RunFrame(FrameTime);
}

void EngineTest::RunSeconds(float seconds)
{
    RunFrames(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    for (const float end = engine.Time() + seconds; !condition(); RunFrames(1))
        if (engine.Time() >= end)
            return false;
    return true;
}

GameObject& EngineTest::Instantiate(std::string json)
{
    const std::string path = fmt::format("Written{}", ++_writtenTemplates);
    const Json tree = Json::Parse(json, path);
    resources.Override(path + ".json", std::move(json));
    GameObject& object = engine.Instantiate(resources.Require<ObjectTemplate>(path));
    if (const Json* name = tree.Find("name"))
        object.SetName(name->AsString());
    return object;
}

} // namespace vexmoor
