#pragma once
// The embedded database's text collation CI: case ignored (ASCII directly, other letters as Qt
// folds them) and trailing blanks ignored, as the server compares. Also built into the sqlite3
// shell's extension (tools/), so the shell compares as the component does.

namespace qm::data {

// An sqlite3 collation callback (SQLITE_UTF8).
int CompareIgnoringCase(void*, int n1, const void* p1, int n2, const void* p2);

} // namespace qm::data
