/*
 * Creates a folder with a unique name and deletes it with its contents on destruction.
 */
#include "support/core/TemporaryFolder.h"

#include <cstdlib>

namespace vexmoor
{

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "vexmoor-XXXXXX";
    // mkdtemp fills in the X's in place, so afterwards the string is the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code to fill, remove_all does not throw file system errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace vexmoor
