/*
 * Reads and replaces whole files as bytes, and finds the program's folder through Linux's /proc.
 * Reading reports failure by an empty result, writing by an exception.
 */
#include "engine/core/Files.h"

#include <fstream>

namespace vexmoor
{

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A read that comes up short of the measured size fails the stream, so partial content is not
    // returned.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one folder and the old file
    // remains intact until then.
    const fs::path draft = file.string() + ".new";
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
    {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("Cannot write " + file.string());
    }
    fs::rename(draft, file);
}

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace vexmoor
