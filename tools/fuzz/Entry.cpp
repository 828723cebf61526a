/*
 * Hands each libFuzzer input to the target the build names in FUZZ_TARGET.
 */
#include "Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vexmoor::fuzz::FUZZ_TARGET({data, size});
    return 0;
}
