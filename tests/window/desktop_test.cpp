// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop integration of the window: Qt's German texts, the picture's
// context menu (copy, save as PNG) and what screen readers learn of the
// picture.
#include "app/menus/pictureexport.h"
#include "app/program/translations.h"
#include "document/lessonio.h"
#include "scene/describe.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <cmath>
#include <csignal>
#include <QFileInfo>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Drives the window's desktop features from outside and checks what the user would get: dialog
// texts, menu entries, clipboard, saved files and accessible descriptions. The fixture replaces
// the file dialog with a fixed answer and collects the export's messages in a list, so a save runs
// without anybody at the screen. The save tests then look at both the messages and the folder,
// since a failed save must explain itself and leave neither a partial file nor a changed old one.
// Some tests alter the state of the whole process or of a folder and put it back themselves.
QImage rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

// Adds to the window fixture a recorded message list and a scripted file choice. The messages pile
// up over a test, so size checks count all saves made so far.
class DesktopTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: exporter() goes through window, which this class does
        // not create itself.
        WindowTest::SetUp();
        exporter().setMessageHook([this](const QString& text) { messages << text; });
    }

    PictureExport& exporter() { return window->pictureExport(); }
    QWidget* box() const { return find("ZeichenFlaeche1"); }

    void startLesson()
    {
        showWindow();
        QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    }
    // Saves through the menu's action with the dialog answered by `path`.
    void saveTo(const QString& path)
    {
        // The chooser keeps its own copy of the path. An empty path stands for a cancelled dialog.
        exporter().setFileChooser([path](QWidget*) { return path; });
        exporter().saveAction()->trigger();
    }
    QImage picture() const { return window->core().ZeichenFlaeche1.image(); }

    QStringList messages;
};

// The window's export path puts this in front of the reason. savePicture() called directly reports
// the reason alone, which is why one check below goes without it.
const QString Failed = QStringLiteral("Das Bild konnte nicht gespeichert werden: ");

}  // namespace

TEST(QtTexts, GermanTranslationGivesGermanDialogButtons)
{
    // A null result means the translation file was not found, so the test stops with a hint on
    // what to install.
    QTranslator* t = installGermanQtTexts(*qApp);
    ASSERT_NE(t, nullptr) << "qtbase_de.qm not found (Debian package qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    }
    // The translator acts on the whole application and would turn the dialogs of later tests
    // German. It is taken out before it is deleted, and the last check shows that the source text
    // is back.
    QCoreApplication::removeTranslator(t);
    delete t;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(DesktopTest, ContextMenuOffersCopyAndSave)
{
    // With this policy Qt builds the menu from the widget's actions in their order, so the list
    // below is the menu as the user sees it. Separators are actions without text and appear as
    // empty strings.
    EXPECT_EQ(box()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (QAction* a : box()->actions()) texts << a->text();
    // Copy and save first; after a separator the window's scale commands,
    // after another the lesson file and the worksheet, then tasks and the class,
    // then the lesson by ear.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Bild kopieren"), QStringLiteral("Bild speichern \u2026"), QString(),
                                  QStringLiteral("Vergrößern"), QStringLiteral("Verkleinern"),
                                  QStringLiteral("Fenster füllen"), QStringLiteral("Originalgröße"),
                                  QStringLiteral("Vollbild"), QString(),
                                  QStringLiteral("Lektion speichern \u2026"), QStringLiteral("Lektion öffnen \u2026"),
                                  QStringLiteral("Arbeitsblatt drucken \u2026"), QStringLiteral("Arbeitsblatt als PDF \u2026"),
                                  QStringLiteral("Arbeitsblatt mit Lösungen"), QString(),
                                  QStringLiteral("Als Aufgabe speichern \u2026"), QStringLiteral("Klassenübersicht \u2026"), QString(),
                                  QStringLiteral("Ton"), QStringLiteral("Kurve anhören"),
                                  QStringLiteral("Ableitung anhören"), QStringLiteral("Vorlesen"),
                                  QStringLiteral("Wo bin ich?")}));
}

TEST_F(DesktopTest, CopyPutsThePictureOnTheClipboard)
{
    startLesson();
    // Emptied first, so that an image left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    exporter().copyAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(833, 706));
    // QImage's comparison also fails on differing formats, so both sides are brought to the same
    // one and only the colours decide.
    EXPECT_TRUE(rgb(copied) == rgb(picture()));
}

TEST_F(DesktopTest, SaveWritesAPngOfThePictureAndNothingElse)
{
    startLesson();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("piste.png"));
    saveTo(path);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    file.close();
    QImage saved(path, "png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(rgb(saved) == rgb(picture()));
    // Hidden entries are listed too, so a temporary file left over from the save would show up
    // even if its name began with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("piste.png")});

    // A cancelled dialog writes nothing and says nothing.
    saveTo(QString());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(QDir(dir.path()).count(), 3u);  // ".", ".." and the picture
}

// Run by a user without write permission: as root the directory's mode is
// no obstacle, so the save is tried in a child that gives up root first.
TEST_F(DesktopTest, SaveIntoAReadOnlyDirectoryFailsAndLeavesNoFile)
{
    startLesson();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Everyone may still read and enter the folder, so the missing write permission is the only
    // obstacle, also for the other user the child turns into.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QString path = dir.filePath(QStringLiteral("piste.png"));
    if (geteuid() != 0) {
        saveTo(path);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(Failed + QStringLiteral("In den Ordner „%1“ darfst du nicht schreiben").arg(dir.path())))
            << messages[0].toStdString();
    } else {
        // Taken before the fork, so the child only has to save a finished image and need not touch
        // the window.
        const QImage shot = picture();
        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFd[0]);
            QString error;
            // The group is given up first, because after setuid() the process would no longer have
            // the right to change it. The save is tried only if both calls worked, and ok is true
            // only if that save failed.
            const bool ok = setgid(65534) == 0 && setuid(65534) == 0 && !savePicture(shot, path, &error);
            const QByteArray out = error.toUtf8();
            (void)!write(pipeFd[1], out.constData(), size_t(out.size()));
            // Leaves at once, without running the exit handlers and static destructors the child
            // has inherited from the test program.
            _exit(ok ? 0 : 1);
        }
        // The parent must close its copy of the writing end; otherwise the loop below would never
        // see the end of the data and would wait forever.
        close(pipeFd[1]);
        QByteArray got;
        char buf[512];
        for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) got.append(buf, n);
        close(pipeFd[0]);
        int status = 0;
        // Waits for the child only after the pipe has been read to its end, so the child cannot
        // get stuck on a full pipe.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Exit code 0 means that the save was refused as expected. 1 means that it succeeded or
        // that the user could not be changed.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not fail as another user";
        EXPECT_EQ(QString::fromUtf8(got), QStringLiteral("In den Ordner „%1“ darfst du nicht schreiben: dir fehlt dort die "
                                                         "Schreibberechtigung. Wähle einen anderen Ordner.").arg(dir.path()));
        // And the window's own path says so in full, for a folder that is not there.
        saveTo(dir.filePath(QStringLiteral("fehlt/piste.png")));
        // Just one message, as the child worked on its own copy of the process and its failure is
        // not in this list.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], Failed + QStringLiteral("Den Ordner „%1/fehlt“ gibt es nicht.").arg(dir.path()));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    // The owner gets write permission back before QTemporaryDir clears up, since deleting anything
    // inside the folder needs it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A full disk, made by a file size limit: the write fails, the message says
// so, and the file that was there before stays as it was.
TEST_F(DesktopTest, SaveOntoAFullDiskKeepsTheOldFile)
{
    startLesson();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("piste.png"));
    {
        // The block closes the file, so "alt" is on disk before the size limit applies.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing beyond the limit raises SIGXFSZ, which by default ends the process. Once ignored,
    // the write fails with an error instead, as on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered; the hard one stays, so an ordinary user can raise it again
    // afterwards.
    small.rlim_cur = 1000;  // far below the picture's PNG size
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    saveTo(path);
    // The limit holds for every file this process writes, test output included, so it is lifted
    // right after the save and before any check can report something.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(Failed)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("„piste.png“ ließ sich nicht ganz schreiben, vielleicht ist der Datenträger voll")))
        << messages[0].toStdString();
    // Qt's stock text for an unset error must not reach the user in place of a reason.
    EXPECT_FALSE(messages[0].contains(QStringLiteral("Unknown error"))) << messages[0].toStdString();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Together with the directory listing this shows that the new picture neither overwrote the
    // old file nor left a partial one beside it.
    EXPECT_EQ(old.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("piste.png")});
}

// The picture never replaces what is not a regular file, nor a lesson.
TEST_F(DesktopTest, SaveRefusesAPipeAndALesson)
{
    startLesson();
    QTemporaryDir dir;
    const QString pipePath = dir.filePath(QStringLiteral("rohr.png"));
    // Nobody reads from this pipe, so simply opening it for writing would block. The refusal has
    // to come before that.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipePath).constData(), 0644), 0);
    const QString lessonPath = dir.filePath(QStringLiteral("stunde.png"));
    // An empty string means success. The lesson gets a .png name on purpose here: the name gives
    // no sign of a lesson, so the refusal must rest on what the file holds.
    ASSERT_EQ(saveLessonFile(window->core().s, lessonPath), QString());
    const QByteArray lesson = [&lessonPath] { QFile f(lessonPath); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    saveTo(pipePath);
    saveTo(lessonPath);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], Failed + QStringLiteral("„rohr.png“ ist eine Pipe (FIFO), keine gewöhnliche Datei; Talwedler "
                                                   "ersetzt so etwas nicht. Wähle einen anderen Namen."));
    EXPECT_EQ(messages[1], Failed + QStringLiteral("„stunde.png“ ist eine Talwedler-Lektion; ein Arbeitsblatt oder Bild "
                                                   "ersetzt keine Lektion. Wähle einen anderen Namen."));
    // Still there and still not a regular file: the pipe was not replaced by a picture.
    EXPECT_EQ(QFileInfo(pipePath).isFile(), false);
    EXPECT_TRUE(QFileInfo(pipePath).exists());
    QFile f(lessonPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), lesson);
}

TEST(SavePicture, NoPictureIsNoFile)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(savePicture(QImage(), dir.filePath(QStringLiteral("leer.png")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("leer.png"))));
    // A valid image this time, but the target is a folder. The caller may pass no error string,
    // and the failure then shows in the return value alone.
    EXPECT_FALSE(savePicture(QImage(4, 4, QImage::Format_RGB32), dir.path(), nullptr));
}

TEST_F(DesktopTest, SurfaceTellsScreenReadersWhatThePictureShows)
{
    // The same interface is asked again after each step, so the description has to follow the
    // lesson and cannot be fixed when the interface is made.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Zeichenfläche"));
    // Before a lesson starts there is a name but nothing to describe.
    EXPECT_EQ(iface->text(QAccessible::Description), QString());

    startLesson();
    const QString first = iface->text(QAccessible::Description);
    EXPECT_EQ(first, describePicture(window->core().s));
    EXPECT_TRUE(first.startsWith(QStringLiteral("Skipiste: f(x) = 0,02 x hoch 2."))) << first.toStdString();

    QTest::mouseClick(find("ButRechts"), Qt::LeftButton);
    const QString moved = iface->text(QAccessible::Description);
    // The name stays the same while a step to the right changes the description, so a screen
    // reader can tell the control from its content.
    EXPECT_NE(moved, first);
    EXPECT_EQ(moved, describePicture(window->core().s));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Zeichenfläche"));
}

TEST_F(DesktopTest, SurfaceAtTheScreensDensity)
{
    // The surface's scale is a whole number, rounded from the screen's ratio: 1.25 gives 1 and 1.5
    // gives 2.
    EXPECT_EQ(window->core().ZeichenFlaeche1.scale(), std::lround(window->devicePixelRatioF()));
}
