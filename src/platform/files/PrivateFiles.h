#pragma once
// Files and folders that hold the connection password or the patients' data: readable by their
// owner only, from the moment they exist.
#include <QString>

namespace qm::files {

// Creates `path` and any missing folder above it with mode 0700; folders already there are left
// as they are. False when one cannot be created.
bool MakePrivatePath(const QString& path);

// Creates an empty file with mode 0600; false when it exists already or cannot be made.
bool CreatePrivateFile(const QString& path);

} // namespace qm::files
