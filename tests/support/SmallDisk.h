#pragma once
// A folder on a file system that is full: a small tmpfs of its own, filled up, when the tests may
// mount one (root); else an ordinary temporary folder where every file may hold only a few bytes
// (a file size limit), so writes fail there as on a full disk.
#include <QString>
#include <QTemporaryDir>

class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString path() const { return m_dir.path(); }
    bool mounted() const { return m_mounted; }
    // The system's reason for a failed write there, in the machine's language.
    QString reason() const;
    // Takes the room left (or turns the size limit on).
    void fill();
    // Gives the room back (or turns the limit off).
    void empty();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_limited = false;
};
