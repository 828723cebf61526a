/*
 * Puts a layer between SQLite and the system's file access that can refuse writes on demand. The
 * constructor copies the system's VFS, replaces how files are opened, deleted and probed, and
 * registers the copy as the default. Each file opened through it carries a pointer to its
 * FaultyDisk followed by the system's own file, to which the method table forwards. The two public
 * settings are read at the time of each call, so a test can change them while a database is open.
 */
#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace vexmoor
{
namespace
{

/// A file of the real system behind one of ours, which lies in the same block just after it.
struct ShimFile
{
    // Has to stay the first member: SQLite knows the block just as an sqlite3_file, and the casts
    // below rely on both having the same address.
    sqlite3_file Base;
    const FaultyDisk* Disk;
};

sqlite3_file* Real(sqlite3_file* file)
{
    // Adding one steps over a whole ShimFile to the system's file, for which the constructor
    // reserves room through szOsFile.
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<ShimFile*>(file) + 1);
}

const FaultyDisk& DiskOf(sqlite3_file* file)
{
    return *reinterpret_cast<ShimFile*>(file)->Disk;
}

bool IsIn(const std::filesystem::path& folder, const char* name)
{
    // SQLite passes no name for a temporary file, and such a file belongs to no folder.
    if (folder.empty() || !name)
        return false;
    const std::string file = std::filesystem::path(name).lexically_normal().string();
    // The empty last part adds a closing separator, so that the folder /a/set does not take in
    // /a/settings.db. The comparison is of text alone and follows no links.
    const std::string prefix = (folder.lexically_normal() / "").string();
    return file.starts_with(prefix);
}

// Each method hands on to the real file; writes and growth fail while the disk is full.
const sqlite3_io_methods ShimMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* buffer, int amount,
                sqlite3_int64 offset) { return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
            // Nothing reaches the real file when the disk is full, so its contents stay as they
            // were.
            return DiskOf(file).full ? SQLITE_FULL : Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); },
    .xSync = [](sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return Real(file)->pMethods->xCheckReservedLock(Real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return Real(file)->pMethods->xFileControl(Real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** memory) { return Real(file)->pMethods->xFetch(Real(file), offset, amount, memory); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* memory) { return Real(file)->pMethods->xUnfetch(Real(file), offset, memory); },
};

} // namespace

struct FaultyDisk::Vfs
{
    sqlite3_vfs Shim{};
    // Looked up before the shim is registered. Afterwards the default would be the shim itself,
    // and each call would lead back to it.
    sqlite3_vfs* System = sqlite3_vfs_find(nullptr);
};

FaultyDisk::FaultyDisk() : _vfs(std::make_unique<Vfs>())
{
    sqlite3_vfs& shim = _vfs->Shim;
    // Entries that are not replaced below remain those of the system.
    shim = *_vfs->System;
    shim.zName = "vexmoor-faulty-disk";
    // The functions below capture nothing, since SQLite takes plain function pointers. They reach
    // the object through this pointer, so it must not move while registered.
    shim.pAppData = this;
    // SQLite allocates this many bytes per open file: ours first, then the system's.
    shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + _vfs->System->szOsFile;
    shim.xOpen = [](sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const auto& disk = *static_cast<const FaultyDisk*>(vfs->pAppData);
        sqlite3_vfs* system = disk._vfs->System;
        std::memset(file, 0, static_cast<size_t>(vfs->szOsFile));
        if (IsIn(disk.readOnlyFolder, name))
        {
            // A missing file would have to be created, which the folder does not allow.
            if (!std::filesystem::exists(name))
                return SQLITE_CANTOPEN;
            // As the system does for a file that it may not write: it opens for reading alone.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        // The system gets its own VFS, not the shim, because its functions may look at its own
        // pAppData.
        const int opened = system->xOpen(system, name, Real(file), flags, outFlags);
        auto* shimFile = reinterpret_cast<ShimFile*>(file);
        shimFile->Disk = &disk;
        // SQLite calls xClose even after a failed open if the methods are set, so they stay null
        // then.
        shimFile->Base.pMethods = opened == SQLITE_OK ? &ShimMethods : nullptr;
        return opened;
    };
    shim.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncFolder) {
        const auto& disk = *static_cast<const FaultyDisk*>(vfs->pAppData);
        if (IsIn(disk.readOnlyFolder, name))
            return SQLITE_IOERR_DELETE;
        return disk._vfs->System->xDelete(disk._vfs->System, name, syncFolder);
    };
    shim.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
        const auto& disk = *static_cast<const FaultyDisk*>(vfs->pAppData);
        const int asked = disk._vfs->System->xAccess(disk._vfs->System, name, flags, result);
        // Only the question whether the file may be written is overruled. Whether it exists is
        // still answered truthfully.
        if (flags == SQLITE_ACCESS_READWRITE && IsIn(disk.readOnlyFolder, name))
            *result = 0;
        return asked;
    };
    // The 1 makes the shim the default, so databases opened without naming a VFS go through it.
    // Those opened earlier keep theirs.
    if (sqlite3_vfs_register(&shim, 1) != SQLITE_OK)
        throw std::runtime_error("The faulty disk cannot stand in for the real one.");
}

FaultyDisk::~FaultyDisk()
{
    // Databases opened through the shim must be closed by now, because they point into this
    // object.
    sqlite3_vfs_unregister(&_vfs->Shim);
}

} // namespace vexmoor
