// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/lessonopen.h"
#include "math/functions.h"
#include "session/view.h"

#include "lesson/check.h"

#include "draw/axisscale.h"
#include "document/filekind.h"
#include "document/lessonfields.h"
#include "document/lessonstate.h"
#include "lesson/lessonstart.h"
#include "document/safewrite.h"
#include "navigation/initialview.h"
#include "session/session.h"
#include "session/status.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// Continues a saved lesson in the running session and holds the way to and from the file.
// openLessonFile reads and checks the file, then hands the lesson to openLesson, which checks the
// state as a whole before it touches the session. After that the order matters: a lesson must run
// and the function be chosen before takeView fills the state, and the controls and the picture
// follow from the filled state. Functions that can be refused return a text that is empty on
// success.
constexpr Control Radios[] = {Control::Fu1, Control::Fu1, Control::Fu2, Control::Fu3,
                              Control::Fu4, Control::Fu5, Control::Fu6};

// The function's own constants first, then every field of the file; the
// axes follow the saved window.
void takeView(ProgramState& s, const LessonFile& l)
{
    // Comes first so that the file's fields overwrite what it sets; s.FunktionsNummer and s.Eigene
    // must already be the file's.
    BereichsInit(s);
    takeLessonFields(l, s);
    // Looked up from the stage just taken from the file, so it has to follow takeLessonFields.
    // SchrittStufe must be a valid index here.
    s.Schrittweite = Schrittweiten[s.SchrittStufe];
    AutoSkal(s);
}

void showFunction(Session& c, const LessonFile& l)
{
    // A file may hold an own function while another one is chosen; the fields are filled then too.
    // Without one they keep their text.
    if (l.own) {
        c.ui.setCaption(Control::EditFormel, l.own->formula);
        c.ui.setCaption(Control::EditVon, l.own->boundText(l.own->from));
        c.ui.setCaption(Control::EditBis, l.own->boundText(l.own->to));
    }
    // The table is indexed by the function's number, 0 to 6. Number 0 checks the same button as 1.
    c.ui.setChecked(Radios[l.state->FunktionsNummer], true);
}

// Both texts go into one arg call, so a "%2" within a file name stays as it is and does not take
// the place of the reason.
QString notOpened(const QString& path, const QString& why)
{
    return QCoreApplication::translate("LessonFile", "Die Lektion „%1“ lässt sich nicht öffnen. %2").arg(QFileInfo(path).fileName(), why);
}

}  // namespace

QString saveLessonFile(const ProgramState& s, const QString& path)
{
    const QByteArray bytes = writeLesson(lessonFromState(s));
    // The lambda borrows bytes, which live until this function returns. Fewer bytes written than
    // asked for is a failure.
    return saveSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }).text();
}

LessonReading readLessonFile(const QString& path)
{
    LessonReading r;
    const QString name = QFileInfo(path).fileName();
    QFile file;
    const FileKind kind = openRegularFile(file, path);
    if (kind == FileKind::Missing) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ gibt es nicht.").arg(name);
        return r;
    }
    if (kind != FileKind::Regular && kind != FileKind::Unknown) {
        r.message = QCoreApplication::translate("LessonFile", "„%1“ ist %2, keine Lektion: Talwedler öffnet Lektionen nur aus gewöhnlichen Dateien.")
                        .arg(name, fileKindText(kind));
        return r;
    }
    // The last kind refused: from here on the file is a regular one and can be read.
    if (kind == FileKind::Unknown) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ lässt sich nicht lesen: dir fehlt die Leseberechtigung, oder sie ist nicht erreichbar.").arg(name);
        return r;
    }
    // One byte past the limit tells a file that is too large, whatever its
    // size claims.
    const QByteArray bytes = file.read(MaxLessonFileBytes + 1);
    if (bytes.size() > MaxLessonFileBytes) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ ist größer als 1 MB; eine Lektion ist viel kleiner.").arg(name);
        return r;
    }
    // Replaces r as a whole, the lesson or the message.
    r = readLesson(bytes);
    if (!r.lesson)
        r.message = notOpened(path, r.message);
    return r;
}

QString openLesson(Session& c, const LessonFile& l)
{
    const ProgramState& v = *l.state;
    // Must stay ahead of every change to the session: a refusal here leaves the running lesson as
    // it was.
    if (const QString why = lessonStateProblem(v); !why.isEmpty())
        return why;
    if (!lessonRunning(c))
        v.Momentanmodus ? ButStart2Click(c) : ButStart1Click(c);
    // Needed also when a lesson was already running, since that one may be of the other kind.
    setLessonKind(c, v.Momentanmodus);
    ProgramState& s = c.s;
    s.FunktionsNummer = v.FunktionsNummer;
    s.Eigene = v.Eigene;
    // Taken from the file's state v, whose function is complete, and not from s, which is only
    // partly filled at this point.
    s.ownChosen = SlopeFunction::of(v).typed() != nullptr;
    takeView(s, l);
    c.ui.setVisible(Control::ListBox1, !(s.task && s.task->listHidden));
    showFunction(c, l);
    // The button is only ever switched on here; with nothing taken over it stays as it is.
    if (takenOverAnywhere(s))
        c.ui.setEnabled(Control::ButFahren, true);
    // The listing the lesson had after its last right answer.
    if (s.FunktionsNummer >= 1 && s.FunktionsNummer <= FunctionCount && s.LoesungenAnzahl[s.FunktionsNummer] > 0) {
        // Reached only with a function from 1 to FunctionCount that has a solution; otherwise the
        // list is left alone.
        c.ui.clearList(Control::ListBox1);
        for (const QString& line : solutionsListing(s))
            c.ui.addLine(Control::ListBox1, line);
    }
    // Comes after all state and controls are set, so the picture shows the finished lesson.
    redraw(c);
    focusKeys(c);
    return QString();
}

QString openLessonFile(Session& c, const QString& path)
{
    const LessonReading r = readLessonFile(path);
    QString message = r.lesson ? openLesson(c, *r.lesson) : r.message;
    // A message from readLessonFile names the file already; one from openLesson does not, so only
    // that one is wrapped.
    if (r.lesson && !message.isEmpty())
        message = notOpened(path, message);
    if (!message.isEmpty())
        c.ui.showMessage(message);
    return message;
}
