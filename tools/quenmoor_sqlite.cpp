// A loadable extension for the sqlite3 shell: the collation CI that the embedded database's text
// columns are declared with, so that the shell can compare them.
//   sqlite3 -cmd ".load build/tools/quenmoor_sqlite" Quenmoor.db
#include "platform/data/CiCollation.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char**,
                                                                              const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_collation(db, "CI", SQLITE_UTF8, nullptr, qm::data::CompareIgnoringCase);
}
