// Plays random hostile scripts into a Deathmatch room of two real clients, on the stepped clock, and checks that both
// stay in their battle. Built under the sanitizers it is a fuzzer without coverage: each script is written to
// `hostile-script.bin` before it runs, so the one that brings the process down is left behind for the corpus.
//
//     build-sanitize/vexmoor-hostile 2000 7     runs 2000 scripts from seed 7

#include "support/game/HostileArena.h"

#include <fstream>
#include <iostream>
#include <random>

namespace vexmoor
{
namespace
{

constexpr std::size_t LongestScript = 600;

int Run(int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::optional<HostileArena> arena;
    for (int run = 0; run < count; ++run)
    {
        if (!arena)
            arena.emplace(seed + static_cast<std::uint32_t>(run));
        std::vector<std::uint8_t> script(random() % LongestScript);
        for (std::uint8_t& byte : script)
            byte = static_cast<std::uint8_t>(random());
        std::ofstream("hostile-script.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(script.data()), static_cast<std::streamsize>(script.size()));
        if (!arena->Play(script))
        {
            std::cout << fmt::format("script {} put a client out of its battle: {}\n", run, arena->Where())
                      << std::flush;
            std::filesystem::copy_file("hostile-script.bin", fmt::format("hostile-out-{}.bin", run),
                                       std::filesystem::copy_options::overwrite_existing);
            arena.reset();
        }
        else if (!arena->StillInTheRoom())
            arena.reset();
    }
    return 0;
}

} // namespace
} // namespace vexmoor

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atoi(argv[2]) : 1);
    return vexmoor::Run(count, seed);
}
