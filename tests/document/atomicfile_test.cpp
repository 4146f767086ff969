// SPDX-License-Identifier: GPL-3.0-or-later
// Saving replaces a file all at once under the exact bytes of its name: a
// name that is not UTF-8 is written as given, an old file keeps its
// permissions, a link keeps pointing to the new content, and a failed
// write leaves the old file and no scratch file.
#include "base/nativepath.h"
#include "document/lessonio.h"
#include "document/safewrite.h"
#include "lesson/lessonstart.h"
#include "recorder.h"
#include "session/session.h"

#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder's entries as the system keeps them.
std::set<QByteArray> entries(const QByteArray& folder)
{
    std::set<QByteArray> names;
    DIR* d = ::opendir(folder.constData());
    if (!d)
        return names;
    while (const dirent* e = ::readdir(d))
        if (QByteArray(e->d_name) != "." && QByteArray(e->d_name) != "..")
            names.insert(QByteArray(e->d_name));
    ::closedir(d);
    return names;
}

// A scratch folder whose entries are removed by their bytes: QDir cannot
// name a file whose name is not UTF-8.
struct ByteFolder {
    QTemporaryDir dir;
    QByteArray path = nativePath(dir.path());
    ~ByteFolder()
    {
        for (const QByteArray& name : entries(path))
            ::unlink((path + '/' + name).constData());
    }
};

// Read by the name's bytes, as QFile could not.
QByteArray contentOf(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(unreadable)";
    char buffer[64];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return QByteArray(buffer, n < 0 ? 0 : n);
}

SaveProblem writeText(const QString& path, const QByteArray& text)
{
    return saveSafely(path, [&text](QIODevice& file) { return file.write(text) == text.size(); });
}

TEST(AtomicFile, NameThatIsNotUtf8IsWrittenAsGiven)
{
    ByteFolder scratch;
    const QByteArray& folder = scratch.path;
    RecorderUi ui;
    Session c(ui);
    ButStart2Click(c);
    for (const QByteArray& name : {QByteArray("m\xe4rz.talwedler"), QByteArray("\xff\xc3\xa4.talwedler")}) {
        const QString path = pathFromNative(folder + '/' + name);
        ASSERT_EQ(saveLessonFile(c.s, path), QString()) << name.toStdString();
        struct stat st {};
        EXPECT_EQ(::stat((folder + '/' + name).constData(), &st), 0) << name.toStdString();
        const LessonReading r = readLessonFile(path);
        EXPECT_TRUE(r.lesson) << r.message.toStdString();
    }
    EXPECT_EQ(entries(folder), (std::set<QByteArray>{"m\xe4rz.talwedler", "\xff\xc3\xa4.talwedler"}));
}

// A file "alt" already at the name, in a scratch folder.
class OldFile : public ::testing::Test {
protected:
    QByteArray written(const QByteArray& name)
    {
        const QByteArray target = scratch.path + '/' + name;
        EXPECT_FALSE(writeText(pathFromNative(target), "alt"));
        return target;
    }
    ByteFolder scratch;
    const QByteArray& folder = scratch.path;
};

TEST_F(OldFile, KeepsItsPermissionsAndALinkItsTarget)
{
    const QByteArray target = written("ziel.csv");
    ASSERT_EQ(::chmod(target.constData(), 0640), 0);
    ASSERT_EQ(::symlink("ziel.csv", (folder + "/verweis.csv").constData()), 0);

    ASSERT_FALSE(writeText(pathFromNative(folder + "/verweis.csv"), "neu"));
    EXPECT_EQ(contentOf(target), "neu");
    struct stat st {};
    ASSERT_EQ(::lstat((folder + "/verweis.csv").constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(target.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(folder), (std::set<QByteArray>{"verweis.csv", "ziel.csv"}));
}

TEST_F(OldFile, StaysWholeAfterAFailedWriteWithNoScratchFileLeft)
{
    const QByteArray target = written("bl\xe4tt.pdf");
    const SaveProblem p = saveSafely(pathFromNative(target), [](QIODevice& file) {
        file.write("halb");
        return false;
    });
    EXPECT_EQ(p.step, SaveProblem::Step::Write);
    EXPECT_EQ(contentOf(target), "alt");
    EXPECT_EQ(entries(folder), std::set<QByteArray>{"bl\xe4tt.pdf"});
}

}  // namespace
