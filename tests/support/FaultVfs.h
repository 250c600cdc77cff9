#pragma once
// A SQLite VFS over the system's one that counts what a connection does to the disk and makes it
// fail the way a crash, a full disk or a failing disk would. Installed as the default, it serves
// every connection opened after install() and before uninstall().
#include <sqlite3.h>

namespace faultvfs {

struct Plan {
    int killAtSync = 0;          // the process ends with SIGKILL at its Nth sync (1 = the first)
    int failWritesFrom = 0;      // the Nth write and every later one fail ...
    int writeError = SQLITE_FULL; // ... with this (SQLITE_FULL, SQLITE_IOERR_WRITE)
    int failSyncsFrom = 0;       // the Nth sync and every later one fail with SQLITE_IOERR_FSYNC
    // The first deletion of a journal: removes the file and then reports SQLITE_IOERR_DELETE, or
    // fails leaving it, as a disk or a network folder may.
    bool journalDeleteFailsAfterRemoving = false;
    bool journalDeleteFails = false;
    // After the first fault above, every read, write, sync and deletion fails: a disk gone bad.
    bool diskDiesAtFirstFault = false;
};

struct Counts {
    int syncs = 0;
    int writes = 0;
    int maxLock = 0; // SQLITE_LOCK_NONE .. SQLITE_LOCK_EXCLUSIVE
};

void install(const Plan& plan = {});
void uninstall();
// What the connections did since install() or the last reset().
Counts counts();
void reset(const Plan& plan);

} // namespace faultvfs
