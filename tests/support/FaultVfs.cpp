/*
 * Wraps SQLite's "unix" VFS in one that passes calls on, counts writes and syncs, and turns chosen
 * calls into errors or a sudden death. vOpen puts a small File in front of the real file's memory
 * and gives it g_methods, so later calls on that file come through here first. The plan, the
 * counts and the dead-disk flag are globals shared by all connections, so the counts are totals
 * over the databases and journals opened through this VFS.
 */
#include "support/FaultVfs.h"

#include <csignal>
#include <cstring>

namespace faultvfs {

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
Plan g_plan;
Counts g_counts;
// Lets just the first journal deletion fail; a retry reaches the real file system unless the disk
// is dead by then.
bool g_journalDeleteDone = false;
bool g_dead = false;

// Every injected fault goes through here, so that a dying disk stays dead.
int fault(int rc)
{
    if (g_plan.diskDiesAtFirstFault)
        g_dead = true;
    return rc;
}

// SQLite hands back the sqlite3_file it allocated, so base has to stay the first member for the
// cast in real() to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real; // follows this struct in the same allocation
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int xClose(sqlite3_file* f)
{
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    return rc;
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off)
{
    if (g_dead)
        return SQLITE_IOERR_READ;
    return real(f)->pMethods->xRead(real(f), buf, n, off);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off)
{
    // Refused writes count too. With failWritesFrom = 3, writes 1 and 2 pass and the third returns
    // writeError; if the disk dies there, the fourth returns SQLITE_IOERR_WRITE instead.
    ++g_counts.writes;
    if (g_dead)
        return SQLITE_IOERR_WRITE;
    if (g_plan.failWritesFrom > 0 && g_counts.writes >= g_plan.failWritesFrom)
        return fault(g_plan.writeError);
    return real(f)->pMethods->xWrite(real(f), buf, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags)
{
    ++g_counts.syncs;
    // The signal comes before the real sync, so the process dies with this sync not done and no
    // exit handler run.
    if (g_plan.killAtSync > 0 && g_counts.syncs == g_plan.killAtSync)
        std::raise(SIGKILL);
    if (g_dead || (g_plan.failSyncsFrom > 0 && g_counts.syncs >= g_plan.failSyncsFrom))
        return fault(SQLITE_IOERR_FSYNC);
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int level)
{
    // Notes the level asked for before the real lock is tried, so a refused lock counts as well.
    if (level > g_counts.maxLock)
        g_counts.maxLock = level;
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1 has no shared-memory or mapping methods, hence the null entries at the end.
const sqlite3_io_methods g_methods = {
    1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // SQLite calls xClose even after a failed open if pMethods is set, so this mirrors the real
    // file: null at first, set only when the real file has methods.
    file->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    if (file->real->pMethods)
        file->base.pMethods = &g_methods;
    return rc;
}

bool isJournal(const char* name)
{
    const size_t n = std::strlen(name);
    return n > 8 && std::strcmp(name + n - 8, "-journal") == 0;
}

int vDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (g_dead)
        return SQLITE_IOERR_DELETE;
    if (isJournal(name) && !g_journalDeleteDone
        && (g_plan.journalDeleteFails || g_plan.journalDeleteFailsAfterRemoving)) {
        g_journalDeleteDone = true;
        // With both journal flags set the removal wins; its own result is dropped and the error is
        // reported either way.
        if (g_plan.journalDeleteFailsAfterRemoving)
            g_real->xDelete(g_real, name, syncDir);
        return fault(SQLITE_IOERR_DELETE);
    }
    return g_real->xDelete(g_real, name, syncDir);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    if (g_dead)
        return SQLITE_IOERR_ACCESS;
    return g_real->xAccess(g_real, name, flags, out);
}
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
void* vDlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void vDlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*vDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return g_real->xDlSym(g_real, h, sym); }
void vDlClose(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int vRandomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int vSleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int vCurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int vGetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

} // namespace

void reset(const Plan& plan)
{
    // Connections already open follow the new plan at once, since they read the same globals.
    g_plan = plan;
    g_counts = {};
    g_journalDeleteDone = false;
    g_dead = false;
}

void install(const Plan& plan)
{
    sqlite3_initialize();
    if (!g_real) {
        g_real = sqlite3_vfs_find("unix");
        // SQLite allocates szOsFile bytes for each file, so the size must cover File and the real
        // file behind it.
        g_vfs = {.iVersion = 2,
                 .szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile,
                 .mxPathname = g_real->mxPathname,
                 .zName = "faultvfs",
                 .xOpen = vOpen, .xDelete = vDelete, .xAccess = vAccess, .xFullPathname = vFullPathname,
                 .xDlOpen = vDlOpen, .xDlError = vDlError, .xDlSym = vDlSym, .xDlClose = vDlClose,
                 .xRandomness = vRandomness, .xSleep = vSleep, .xCurrentTime = vCurrentTime,
                 .xGetLastError = vGetLastError, .xCurrentTimeInt64 = vCurrentTimeInt64};
    }
    reset(plan);
    sqlite3_vfs_register(&g_vfs, 1);
}

void uninstall()
{
    if (!g_real)
        return;
    // g_vfs is static, so connections still open keep a valid table after it is unregistered.
    sqlite3_vfs_unregister(&g_vfs);
    sqlite3_vfs_register(g_real, 1);
}

Counts counts() { return g_counts; }

} // namespace faultvfs
