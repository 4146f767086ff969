// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lessonopen.h"

#include "document/lessonstate.h"
#include "lesson/check.h"
#include "lesson/lessonstart.h"
#include "math/functions.h"
#include "navigation/initialview.h"
#include "session/session.h"
#include "session/status.h"
#include "session/view.h"

namespace {

// Indexed directly by the function number 1 to 6; the doubled Fu1 only fills slot 0.
constexpr Control Radios[] = {Control::Fu1, Control::Fu1, Control::Fu2, Control::Fu3,
                              Control::Fu4, Control::Fu5, Control::Fu6};

// The function's own constants first, then every field of the file; the
// axes follow the saved window.
void takeView(ProgramState& s, const LessonFile& l)
{
    BereichsInit(s);
    takeLessonFields(l, s);
    // Schrittweite is not taken as a value of its own but looked up from SchrittStufe, so this has
    // to follow takeLessonFields.
    s.Schrittweite = Schrittweiten[s.SchrittStufe];
    AutoSkal(s);
}

void showFunction(Session& c, const LessonFile& l)
{
    if (l.own) {
        c.ui.setCaption(Control::EditFormel, l.own->formula);
        c.ui.setCaption(Control::EditVon, l.own->boundText(l.own->from));
        c.ui.setCaption(Control::EditBis, l.own->boundText(l.own->to));
    }
    c.ui.setChecked(Radios[l.state->FunktionsNummer], true);
}

}  // namespace

QString openLesson(Session& c, const LessonFile& l)
{
    const ProgramState& v = *l.state;
    // Checked before anything in the session is touched; this is what lets a refused lesson leave
    // everything as it was.
    if (const QString why = lessonStateProblem(v); !why.isEmpty())
        return why;
    if (!lessonRunning(c))
        v.Momentanmodus ? ButStart2Click(c) : ButStart1Click(c);
    // Needed when a lesson of the other kind was already running, since the start above is then
    // skipped.
    setLessonKind(c, v.Momentanmodus);
    ProgramState& s = c.s;
    // The function has to be in place before takeView, whose BereichsInit sets that function's
    // constants.
    s.FunktionsNummer = v.FunktionsNummer;
    s.Eigene = v.Eigene;
    s.ownChosen = SlopeFunction::of(v).typed() != nullptr;
    takeView(s, l);
    c.ui.setVisible(Control::ListBox1, !(s.task && s.task->listHidden));
    showFunction(c, l);
    if (takenOverAnywhere(s))
        c.ui.setEnabled(Control::ButFahren, true);
    // The listing the lesson had after its last right answer.
    if (s.FunktionsNummer >= 1 && s.FunktionsNummer <= FunctionCount && s.LoesungenAnzahl[s.FunktionsNummer] > 0) {
        // The range test comes first because FunktionsNummer indexes LoesungenAnzahl. With no
        // solutions the list keeps its present lines.
        c.ui.clearList(Control::ListBox1);
        for (const QString& line : solutionsListing(s))
            c.ui.addLine(Control::ListBox1, line);
    }
    redraw(c);
    focusKeys(c);
    return QString();
}

QString openLessonFile(Session& c, const QString& path)
{
    const LessonReading r = readLessonFile(path);
    QString message = r.lesson ? openLesson(c, *r.lesson) : r.message;
    // Only a problem found by openLesson is wrapped with the path; a message from reading is shown
    // as it came.
    if (r.lesson && !message.isEmpty())
        message = lessonNotOpened(path, message);
    if (!message.isEmpty())
        c.ui.showMessage(message);
    return message;
}
