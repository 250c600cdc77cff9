/*
 * Creates folders and files for their owner alone and replaces a file's content in one step.
 * WriteWholeFile makes the folders with MakePrivatePath, fills and syncs a temporary file, renames
 * it over the target and then syncs the folder. Failures are told through errno, so its value is
 * saved before a cleanup call can change it.
 */
#include "platform/files/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::files {

bool MakePrivatePath(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    // With only "/a" there, "/a/b/c" recurses up to "/a", then makes "/a/b" and "/a/b/c" on the
    // way back. The root is its own parent, which ends the recursion.
    if (parent != absolute && !MakePrivatePath(parent))
        return false;
    // mkdir applies the umask, which can only take bits away from 0700.
    return ::mkdir(QFile::encodeName(absolute).constData(), S_IRWXU) == 0 || errno == EEXIST;
}

bool CreatePrivateFile(const QString& path)
{
    // O_EXCL makes the check and the creation one step: an existing file is refused, never opened
    // or emptied.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace {

bool fail(QString* error, int number)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(number));
    return false;
}

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        // A signal came before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, and the caller needs one for its message.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        // A write may take only part: 4 of 10 bytes leaves 6 for the next turn.
        data += n;
        size -= n;
    }
    return true;
}

// The rename is only durable once the folder that holds the name is synced too.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& data, QString* error)
{
    const QFileInfo info(path);
    if (!MakePrivatePath(info.absolutePath()))
        return fail(error, errno);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    QByteArray temp = target + ".XXXXXX";
    // mkstemp makes the file 0600 whatever the umask.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(error, errno);
    const bool written = writeAll(fd, data.constData(), data.size()) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    // close reports a delayed write error on some file systems.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // When the writing went well, the failure is close's and errno still holds it; otherwise
        // close may have changed errno, so the saved number counts.
        const int number = written ? errno : writeErrno;
        ::unlink(temp.constData());
        return fail(error, number);
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int number = errno;
        ::unlink(temp.constData());
        return fail(error, number);
    }
    syncFolder(QFile::encodeName(info.absolutePath()));
    return true;
}

} // namespace qm::files
