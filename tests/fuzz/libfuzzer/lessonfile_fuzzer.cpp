// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any bytes as a lesson file. Reading never crashes; a
// refused file names its problem, and an accepted one is written and read
// back to the very same bytes.
#include "lesson/lessonfields.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* why, const QByteArray& bytes)
{
    std::fprintf(stderr, "%s\n%s\n", why, bytes.constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LessonReading r = readLesson(input);
    if (!r.lesson) {
        if (r.message.isEmpty())
            fail("a refused file without a message", input);
        return 0;
    }
    const QByteArray written = writeLesson(*r.lesson);
    const LessonReading again = readLesson(written);
    if (!again.lesson)
        fail(("a written lesson is refused: " + again.message.toStdString()).c_str(), written);
    if (writeLesson(*again.lesson) != written)
        fail("a lesson changes on its way through a file", written);
    return 0;
}
