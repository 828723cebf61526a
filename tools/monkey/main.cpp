// Lets the monkey loose for hours of game time, a new player every half hour, and tells what it found: screens
// that could not be left, gestures that failed, and every warning and error in the log. Built with PRESET=sanitize,
// a memory or undefined-behaviour fault stops it with the sanitizer's report.

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "support/game/Monkey.h"

#include <fmt/ranges.h>

#include <chrono>
#include <iostream>
#include <map>
#include <set>

namespace vexmoor
{
namespace
{

constexpr std::string_view Usage = "usage: vexmoor-monkey HOURS [SEED]    plays that many hours of game time\n";
constexpr float StretchSeconds = 1800;

/// Counts each warning and error, and prints it the first time.
class TallyLog final : public ILogSink
{
public:
    void Write(ELogLevel level, std::string_view text) override
    {
        if (level != ELogLevel::Info && _seen[std::string(text)]++ == 0)
            std::cerr << text << "\n";
    }

    int Distinct() const { return static_cast<int>(_seen.size()); }

private:
    std::map<std::string, int> _seen;
};

int Run(float hours, uint64_t seed)
{
    TallyLog log;
    const LogScope scope(&log);
    const auto began = std::chrono::steady_clock::now();
    int findings = 0;
    int visits = 0;
    std::set<std::string> scenes;
    // Each stretch is a new player on a new machine, so that what a first start shows comes again.
    for (uint64_t stretch = 0; static_cast<float>(stretch) * StretchSeconds < hours * 3600; ++stretch)
    {
        Playground playground(static_cast<uint32_t>(seed * 1000 + stretch));
        Monkey monkey(playground, seed * 1000 + stretch);
        for (const std::string& finding : monkey.Play(StretchSeconds))
        {
            std::cerr << finding << "\n";
            ++findings;
        }
        visits += monkey.Visits();
        scenes.insert(monkey.ScenesSeen().begin(), monkey.ScenesSeen().end());
        const auto wall = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
        std::cout << fmt::format("{:.2f} game hours in {:.0f} s, {} visits to {}, {} findings, {} distinct log lines\n",
                                 static_cast<float>(stretch + 1) * StretchSeconds / 3600, wall, visits,
                                 fmt::join(scenes, " "), findings, log.Distinct())
                  << std::flush;
    }
    return findings == 0 && log.Distinct() == 0 ? 0 : 1;
}

} // namespace
} // namespace vexmoor

int main(int argc, char** argv)
{
    const auto hours = argc >= 2 ? vexmoor::ParseFloat(argv[1]) : std::nullopt;
    const auto seed = argc == 3 ? vexmoor::ParseInt(argv[2]) : std::optional<int>(1);
    if (argc < 2 || argc > 3 || !hours || *hours <= 0 || !seed)
    {
        std::cerr << vexmoor::Usage;
        return 2;
    }
    try
    {
        return vexmoor::Run(*hours, static_cast<uint64_t>(*seed));
    }
    catch (const std::exception& error)
    {
        std::cerr << "vexmoor-monkey: " << error.what() << "\n";
        return 1;
    }
}
