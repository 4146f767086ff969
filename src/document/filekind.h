// SPDX-License-Identifier: GPL-3.0-or-later
// What a path names on the file system, asked before anything opens it: a
// lesson is read from and written to regular files only, since opening a
// pipe or a device can block the program or feed it endless bytes, and
// replacing one destroys what is not ours.
#pragma once

#include <QString>

class QFile;

enum class FileKind { Missing, Regular, Directory, Fifo, Device, Socket, Unknown };

// Follows symbolic links, as an open would.
FileKind fileKind(const QString& path);
// "ein Ordner", "eine Pipe (FIFO)", ... for "„x“ ist %1".
QString fileKindText(FileKind kind);
// Opens path for reading only while it is a regular file, also at the moment
// it is opened (no race with a file swapped in between); never blocks.
// Returns the kind found; the file is open only for Regular.
FileKind openRegularFile(QFile& file, const QString& path);
// Both paths name the same file (device and inode), whatever their spelling
// or the links on the way.
bool sameFile(const QString& a, const QString& b);
