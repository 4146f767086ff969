// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: draws the start picture at its design size with the program's
// own drawing code and writes its pixels (RGB32, row by row, no header), so
// the program can show it at start without drawing it.
#include "app/window/startpicture.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage picture = makeStartPicture(1.0);
    QFile out(QString::fromLocal8Bit(argv[1]));
    const auto size = static_cast<qint64>(picture.sizeInBytes());
    if (!out.open(QIODevice::WriteOnly)
        || out.write(reinterpret_cast<const char*>(picture.constBits()), size) != size) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
