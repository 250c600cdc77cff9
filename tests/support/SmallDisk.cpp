/*
 * Makes writes in a temporary folder fail for want of room. The constructor tries to mount a 1 MiB
 * tmpfs over it, and the outcome decides the method: fill() either writes a filler file until
 * nothing fits or lowers the file size limit of the whole process. empty() undoes either, and the
 * destructor calls it before unmounting.
 */
#include "support/SmallDisk.h"

#include <cerrno>
#include <cstring>

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char* kFiller = "/filler";
constexpr rlim_t kFileLimit = 64;

void setFileLimit(rlim_t limit)
{
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    // Only the soft limit moves; the hard limit stays, so an unprivileged process can raise it
    // again.
    r.rlim_cur = limit == RLIM_INFINITY ? r.rlim_max : limit;
    setrlimit(RLIMIT_FSIZE, &r);
}

} // namespace

SmallDisk::SmallDisk()
{
    const QByteArray dir = QFile::encodeName(m_dir.path());
    m_mounted = ::mount("tmpfs", dir.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") == 0;
}

SmallDisk::~SmallDisk()
{
    empty();
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill()
{
    if (!m_mounted) {
        // A write past the limit fails with EFBIG instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        setFileLimit(kFileLimit);
        m_limited = true;
        return;
    }
    const QByteArray filler = QFile::encodeName(m_dir.path()) + kFiller;
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    static const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    // Single bytes take any room too small for a 4096-byte block.
    while (::write(fd, block, 1) > 0) {
    }
    ::close(fd);
}

void SmallDisk::empty()
{
    if (m_limited) {
        setFileLimit(RLIM_INFINITY);
        m_limited = false;
    }
    if (m_mounted)
        ::unlink((QFile::encodeName(m_dir.path()) + kFiller).constData());
}

QString SmallDisk::reason() const
{
    return QString::fromLocal8Bit(std::strerror(m_mounted ? ENOSPC : EFBIG));
}
