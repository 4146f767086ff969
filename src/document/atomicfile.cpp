// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/atomicfile.h"

#include "base/nativepath.h"

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxLinks = 40;  // as the system's own limit on a path's links
constexpr int ScratchAttempts = 100;

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a chain of links ends at, even when that file does not exist
// yet, so that a link keeps pointing to the new content.
QByteArray linkTarget(QByteArray path)
{
    for (int depth = 0; depth < MaxLinks; ++depth) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
        if (n < 0 || n == static_cast<ssize_t>(sizeof buffer))
            return path;
        const QByteArray link(buffer, n);
        path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
    }
    return path;
}

// The scratch file's permissions: the old file's, else what the umask
// leaves of 0666 (as the open with that mode already did).
bool keepPermissions(int fd, const QByteArray& target)
{
    struct stat st {};
    if (::stat(target.constData(), &st) != 0)
        return true;
    return ::fchmod(fd, st.st_mode & 07777) == 0;
}

}  // namespace

AtomicFile::AtomicFile(const QString& path) : target_(linkTarget(nativePath(path))) {}

AtomicFile::~AtomicFile()
{
    cancel();
}

bool AtomicFile::open()
{
    const qsizetype slash = target_.lastIndexOf('/');
    const QByteArray prefix = folderOf(target_) + "/." + target_.mid(slash + 1) + '.';
    for (int attempt = 0; attempt < ScratchAttempts && fd_ < 0; ++attempt) {
        const QByteArray name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd_ >= 0)
            scratch_ = name;
        else if (errno != EEXIST)
            return fail();
    }
    if (fd_ < 0)
        return fail();
    if (!keepPermissions(fd_, target_) || !file_.open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return fail();
    return true;
}

bool AtomicFile::commit()
{
    if (fd_ < 0)
        return false;
    // A write that failed earlier (a full disk) may have left nothing to flush.
    if (file_.error() != QFileDevice::NoError || !file_.flush()) {
        error_ = file_.errorString();
        cancel();
        return false;
    }
    file_.close();
    // A file system that cannot sync (EINVAL) has nothing more to write.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        return fail();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(scratch_.constData(), target_.constData()) != 0)
        return fail();
    scratch_.clear();
    return true;
}

void AtomicFile::cancel()
{
    if (file_.isOpen())
        file_.close();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!scratch_.isEmpty())
        ::unlink(scratch_.constData());
    scratch_.clear();
}

QString AtomicFile::errorString() const
{
    if (!error_.isEmpty())
        return error_;
    return file_.error() != QFileDevice::NoError ? file_.errorString() : QString();
}

// Keeps errno's words, then leaves nothing behind.
bool AtomicFile::fail()
{
    error_ = qt_error_string(errno);
    cancel();
    return false;
}
