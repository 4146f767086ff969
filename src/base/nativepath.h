// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system keeps them: bytes, not always UTF-8. Qt would
// turn a byte that is not UTF-8 into U+FFFD, and the file could not be found
// again; here such a byte becomes the lone surrogate U+DC80 + byte (as
// Python's "surrogateescape" does), so that the name turns back into the
// very same bytes.
#pragma once

#include <QByteArray>
#include <QString>

QString pathFromNative(const QByteArray& bytes);
QByteArray nativePath(const QString& path);
