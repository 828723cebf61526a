// Under the address sanitizer a test program fails on leaks at its exit. Two are the platform's, not ours:
//  - Mesa unloads its software driver whenever the last window goes, and what only the driver's own data pointed at
//    then reads as leaked, with no names to tell where. Loaded from the start and never unloaded, the driver's memory
//    stays accounted for, whatever the test's fixture. (The tests' environment keeps the driver's thread-local data
//    out of the static block, where the checker would misread it: see cmake/Tests.cmake.)
//  - The desktop's message bus, which the window system loads, keeps a buffer for good.

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>
#include <stdlib.h>

#include <string>

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus-1.so\n";
}

// The sanitizer's own record of each thread's late-loaded thread-local blocks can hold a stale range after the
// driver's libraries come and go, and the leak check at the end then reads it and falls over. The blocks are found
// without that record.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}

namespace
{

/// "x86_64-linux-gnu", from where the C library lies.
std::string MultiarchFolder()
{
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&dladdr), &library) == 0 || !library.dli_fname)
        return {};
    std::string path = library.dli_fname;
    path.erase(path.rfind('/'));
    return path.substr(path.rfind('/') + 1);
}

const bool isDriverKept = [] {
    // The software renderer draws on the calling thread alone: the leak checker stops every thread at the end, and
    // the renderer's workers, coming and going, can bring it down.
    setenv("LP_NUM_THREADS", "0", 0);
    const std::string driver = "/usr/lib/" + MultiarchFolder() + "/dri/swrast_dri.so";
    return dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

} // namespace

#endif
