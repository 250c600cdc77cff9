#pragma once
// Files and folders that hold the connection password or the patients' data: readable by their
// owner only, from the moment they exist.
#include <QByteArray>
#include <QString>

namespace qm::files {

// Creates `path` and any missing folder above it with mode 0700; folders already there are left
// as they are. False when one cannot be created.
bool MakePrivatePath(const QString& path);

// Creates an empty file with mode 0600; false when it exists already or cannot be made.
bool CreatePrivateFile(const QString& path);

// Makes `data` the whole content of the file `path` (mode 0600, its missing folders 0700): written
// to a new file beside it, every write's count checked, synced, then renamed over the old one, so
// that the path holds the old file or the new one and never a part. On failure the old file is
// left as it was and `error` (when given) tells why, as the system says it ("No space left on
// device").
bool WriteWholeFile(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace qm::files
