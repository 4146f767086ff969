// SPDX-License-Identifier: GPL-3.0-or-later
// A file replaced all at once, as QSaveFile does, but named by the path's
// own bytes (base/nativepath): QSaveFile would write a name that is not
// UTF-8 under U+FFFD, a file the user never named. The content goes into a
// scratch file beside the target (same folder, so the rename stays on one
// file system) and is renamed over the target only once all of it is
// written and on the disk; a link is followed to the file it names.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();  // a scratch file not committed is removed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the scratch file; false with errorString() when it cannot.
    bool open();
    QIODevice& device() { return file_; }
    // Writes out, syncs and renames over the target; false with
    // errorString() when any step fails (the target is then unchanged).
    bool commit();
    void cancel();
    // The system's words for the last failure (also of a write).
    QString errorString() const;

private:
    bool fail();

    QByteArray target_;   // the final name's bytes, links followed
    QByteArray scratch_;  // empty while none exists
    int fd_ = -1;
    QFile file_;
    QString error_;
};
