#pragma once

#include <filesystem>

struct sqlite3_vfs;

namespace vexmoor
{

/// Stands between the settings files and the disk while it lives, so that a test can fill the disk or take away the
/// right to write a folder. It works for a test run as root too, which the folder's mode would not stop.
class FaultyDisk
{
public:
    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// Every write and every growth of a file fails as on a full disk.
    bool full = false;
    /// Files in it open only for reading, and none can be made or removed there. Empty for none.
    std::filesystem::path readOnlyFolder;

private:
    struct Vfs;
    std::unique_ptr<Vfs> _vfs;
};

} // namespace vexmoor
