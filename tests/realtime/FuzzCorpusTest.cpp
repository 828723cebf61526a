/*
 * Feeds each stored input to the fuzz target its folder is named for and expects no exception.
 */
#include "fuzz/Targets.h"
#include "support/core/CapturedLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vexmoor
{
namespace
{

TEST(FuzzCorpus, ReplaysCleanly)
{
    CapturedLog log;
    // Found from the running executable, so the working directory does not matter. A missing
    // folder throws and fails the test, but an empty one passes.
    const auto corpus = std::filesystem::read_symlink("/proc/self/exe").replace_filename("fixtures/Fuzz");
    for (const auto& [folder, target] :
         {std::pair("Decoder", &fuzz::Decoder), std::pair("Filter", &fuzz::Filter), std::pair("Relay", &fuzz::Relay)})
    {
        for (const auto& entry : std::filesystem::directory_iterator(corpus / folder))
        {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
            EXPECT_NO_THROW(target(input)) << entry.path();
        }
    }
}

} // namespace
} // namespace vexmoor
