// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons are read from and written to regular files only: a pipe, a
// device, a socket or a folder is refused by what it is, without blocking
// and without being replaced, and a worksheet never replaces a lesson.
#include "document/lessonfields.h"
#include "document/safewrite.h"
#include "lesson/lessonopen.h"
#include "lesson/lessonstart.h"
#include "print/worksheet.h"
#include "recorder.h"
#include "session/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A special file made in the scratch folder; empty when the system does not
// allow it here (a device node needs root).
using Maker = std::function<QString(const QString& path)>;

QString fifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? path : QString();
}

QString folder(const QString& path)
{
    return QDir().mkdir(path) ? path : QString();
}

QString socketFile(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= static_cast<int>(sizeof address.sun_path))
        return QString();
    std::memcpy(address.sun_path, name.constData(), name.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket file stays
    return bound ? path : QString();
}

// A scratch copy of /dev/null's node, never a device of the system itself.
QString device(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : QString();
}

struct Special {
    const char* kind;
    Maker make;
};

const Special Specials[] = {
    {"eine Pipe (FIFO)", fifo},
    {"ein Ordner", folder},
    {"ein Socket", socketFile},
    {"ein Gerät", device},
};

// Runs work on a thread of its own and waits for it a generous while: a
// call blocked in an open fails the test instead of hanging it. A pipe's
// reader blocked that way is let go by opening the pipe for writing.
template <typename T>
std::optional<T> withinLimit(const std::function<T()>& work, const QString& release)
{
    std::packaged_task<T()> task(work);
    std::future<T> result = task.get_future();
    std::thread thread(std::move(task));
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(release).constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        thread.join();
        return std::nullopt;
    }
    thread.join();
    return result.get();
}

TEST(NonRegularFiles, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    int made = 0;
    for (const Special& k : Specials) {
        const QString name = QStringLiteral("spezial.talwedler");
        const QString path = k.make(dir.filePath(name));
        if (path.isEmpty())
            continue;
        ++made;
        RecorderUi ui;
        Session c(ui);
        ButStart2Click(c);
        const double xo = c.s.Xo;
        const std::optional<QString> message =
            withinLimit<QString>([&c, &path] { return openLessonFile(c, path); }, path);
        ASSERT_TRUE(message) << k.kind << ": the open blocked";
        EXPECT_EQ(message->toStdString(), "„spezial.talwedler“ ist " + std::string(k.kind)
                                              + ", keine Lektion: Talwedler öffnet Lektionen nur aus gewöhnlichen Dateien.");
        EXPECT_EQ(c.s.Xo, xo) << k.kind;
        EXPECT_TRUE(c.s.Momentanmodus) << k.kind;
        QFile::remove(path);
        QDir().rmdir(path);
    }
    EXPECT_GE(made, 3);
}

// Lessons and worksheets onto a special file: refused, and it stays.
TEST(NonRegularFiles, OnlyRegularFilesAreWritten)
{
    RecorderUi ui;
    Session c(ui);
    ButStart1Click(c);
    QTemporaryDir dir;
    const std::function<QString(const QString&)> writers[] = {
        [&c](const QString& path) { return saveLessonFile(c.s, path); },
        [&c](const QString& path) { return writeWorksheetPdf(c.s, true, path); },
    };
    int made = 0;
    for (const Special& k : Specials) {
        for (const auto& write : writers) {
            const QString path = k.make(dir.filePath(QStringLiteral("ziel")));
            if (path.isEmpty())
                continue;
            ++made;
            struct stat before {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
            const std::optional<QString> message = withinLimit<QString>([&write, &path] { return write(path); }, path);
            ASSERT_TRUE(message) << k.kind << ": the write blocked";
            EXPECT_EQ(message->toStdString(), "„ziel“ ist " + std::string(k.kind)
                                                  + ", keine gewöhnliche Datei; Talwedler ersetzt so etwas nicht. Wähle einen anderen Namen.");
            struct stat after {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode) << k.kind;
            EXPECT_EQ(after.st_ino, before.st_ino) << k.kind;
            QFile::remove(path);
            QDir().rmdir(path);
        }
    }
    EXPECT_GE(made, 6);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

// A worksheet never replaces a lesson, whatever the target is called; a
// lesson may replace a lesson, and a worksheet any other regular file.
TEST(NonRegularFiles, WorksheetNeverReplacesALesson)
{
    RecorderUi ui;
    Session c(ui);
    ButStart1Click(c);
    QTemporaryDir dir;
    const QString lesson = dir.filePath(QStringLiteral("stunde.pdf"));
    ASSERT_EQ(saveLessonFile(c.s, lesson), QString());
    EXPECT_EQ(writeWorksheetPdf(c.s, false, lesson).toStdString(),
              "„stunde.pdf“ ist eine Talwedler-Lektion; ein Arbeitsblatt oder Bild ersetzt keine Lektion. Wähle einen anderen Namen.");
    QFile f(lesson);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readLesson(f.readAll()).lesson);
    f.close();
    EXPECT_EQ(saveLessonFile(c.s, lesson), QString());
    const QString other = dir.filePath(QStringLiteral("alt.pdf"));
    QFile old(other);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 alt");
    old.close();
    EXPECT_EQ(writeWorksheetPdf(c.s, false, other), QString());
    // The same file by any spelling or link, compared by what it is.
    ASSERT_TRUE(QFile::link(lesson, dir.filePath(QStringLiteral("verweis"))));
    EXPECT_FALSE(lessonInTheWay(dir.filePath(QStringLiteral("verweis")), lesson).isEmpty());
    EXPECT_FALSE(lessonInTheWay(dir.path() + QStringLiteral("/./stunde.pdf"), lesson).isEmpty());
    EXPECT_EQ(lessonInTheWay(other, lesson), QString());
}

// A link to a special file is what it points to.
TEST(NonRegularFiles, LinkToAPipeIsAPipe)
{
    QTemporaryDir dir;
    const QString pipe = fifo(dir.filePath(QStringLiteral("rohr")));
    ASSERT_FALSE(pipe.isEmpty());
    const QString link = dir.filePath(QStringLiteral("link.talwedler"));
    ASSERT_TRUE(QFile::link(pipe, link));
    const std::optional<LessonReading> r = withinLimit<LessonReading>([&link] { return readLessonFile(link); }, pipe);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->lesson);
    EXPECT_TRUE(r->message.startsWith(QStringLiteral("„link.talwedler“ ist eine Pipe (FIFO)"))) << r->message.toStdString();
}

}  // namespace
