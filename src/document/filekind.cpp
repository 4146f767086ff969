// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/filekind.h"

#include "base/nativepath.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by the check of a path and the check of an open descriptor, so both judge by the same
// rules.
FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Unknown;
}

bool statOf(const QString& path, struct stat& st)
{
    // An empty path fails without a system call and leaves errno as it was, so a caller must not
    // read errno for it.
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &st) == 0;
}

}  // namespace

FileKind fileKind(const QString& path)
{
    struct stat st {};
    if (statOf(path, st))
        return kindOf(st.st_mode);
    // ENOTDIR means a part on the way is no folder, as in "a.txt/b", so nothing can be there.
    // Other errors, such as a folder that may not be searched, leave the kind open.
    return errno == ENOENT || errno == ENOTDIR || path.isEmpty() ? FileKind::Missing : FileKind::Unknown;
}

QString fileKindText(FileKind kind)
{
    switch (kind) {
    case FileKind::Directory:
        return QCoreApplication::translate("FileKind", "ein Ordner");
    case FileKind::Fifo:
        return QCoreApplication::translate("FileKind", "eine Pipe (FIFO)");
    case FileKind::Device:
        return QCoreApplication::translate("FileKind", "ein Gerät");
    case FileKind::Socket:
        return QCoreApplication::translate("FileKind", "ein Socket");
    case FileKind::Regular:
        return QCoreApplication::translate("FileKind", "eine Datei");
    // Both end at the general text below, as there is no kind to name.
    case FileKind::Missing:
    case FileKind::Unknown:
        break;
    }
    return QCoreApplication::translate("FileKind", "keine gewöhnliche Datei");
}

FileKind openRegularFile(QFile& file, const QString& path)
{
    // Asked before the open, since merely opening a device can already have an effect.
    const FileKind before = fileKind(path);
    if (before != FileKind::Regular)
        return before;
    // O_NONBLOCK: should a pipe have taken the file's place since, the open
    // returns at once and fstat tells.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // The file can vanish between the check and the open.
    if (fd < 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Unknown;
    struct stat st {};
    // Asks the descriptor, not the path: this is the file really opened, whatever the name points
    // to by now.
    const FileKind now = ::fstat(fd, &st) == 0 ? kindOf(st.st_mode) : FileKind::Unknown;
    // Once this open succeeds, the QFile owns the descriptor and closes it.
    if (now != FileKind::Regular || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // A regular file the QFile could not take is reported as Unknown, so that Regular always
        // means open.
        return now == FileKind::Regular ? FileKind::Unknown : now;
    }
    return now;
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat x {}, y {};
    // An inode number is unique only within its device, hence both are compared. If either path
    // cannot be examined the answer is false, even for two equal spellings of a missing file.
    return statOf(a, x) && statOf(b, y) && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}
