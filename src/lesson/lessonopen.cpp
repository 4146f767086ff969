// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lessonopen.h"

#include "draw/axisscale.h"
#include "lesson/lessonstart.h"
#include "math/functions.h"
#include "math/ownfunction.h"
#include "navigation/initialview.h"
#include "scene/skier.h"
#include "session/session.h"
#include "session/status.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

// The system's own text stays in brackets: it is often the only exact clue.
QString withReason(const QString& ours, const QString& system)
{
    return system.isEmpty() ? ours : ours + QStringLiteral(" (") + system + QLatin1Char(')');
}

constexpr Control Radios[] = {Control::Fu1, Control::Fu1, Control::Fu2, Control::Fu3,
                              Control::Fu4, Control::Fu5, Control::Fu6};

// Whether the computer has taken over somewhere: then the ride is open.
bool rideOpen(const ProgramState& s)
{
    for (int f = 1; f <= OwnFunctionNumber; ++f) {
        if (s.Momentanmodus && s.LoesungenAnzahl[f] >= s.GrenzeProXo)
            return true;
        for (int i = 1; !s.Momentanmodus && i <= s.LoesungenAnzahl[f]; ++i)
            if (s.Loesungen[f][i].Anzahl >= s.GrenzeProXo)
                return true;
    }
    return false;
}

void takeSolutions(ProgramState& s, const LessonFile& l)
{
    for (int f = 1; f <= OwnFunctionNumber; ++f) {
        s.LoesungenAnzahl[f] = static_cast<int>(l.Loesungen[f].size());
        for (int i = 0; i <= MaxLoesungen; ++i)
            s.Loesungen[f][i] = LoesungsEintrag{};
        for (int i = 1; i <= s.LoesungenAnzahl[f]; ++i) {
            const LessonPoint& p = l.Loesungen[f][i - 1];
            LoesungsEintrag& e = s.Loesungen[f][i];
            e.Xo = p.Xo;
            e.Anzahl = static_cast<int>(p.Werte.size());
            for (int j = 1; j <= e.Anzahl; ++j)
                e.Werte[j] = p.Werte[j - 1];
        }
    }
    s.Guthaben = l.Guthaben;
    s.ComputerRechnet = l.ComputerRechnet;
}

// The view: the function's own constants first, then the saved places.
void takeView(ProgramState& s, const LessonFile& l)
{
    BereichsInit(s);
    s.Xo = l.Xo, s.X = l.X, s.DeltaX = l.DeltaX;
    s.Gespiegelt = l.Gespiegelt;
    s.SchrittStufe = l.SchrittStufe;
    s.Schrittweite = Schrittweiten[s.SchrittStufe];
    s.XMin = l.XMin, s.XMax = l.XMax, s.YMin = l.YMin, s.YMax = l.YMax;
    AutoSkal(s);
    s.Fahrtrichtung = l.Blickrichtung;
    TalwedlerInit(s);
    s.Fahrtrichtung = l.Fahrtrichtung;
    s.TalwedlerGroesse = l.TalwedlerGroesse;
    s.LaengeX = l.LaengeX, s.LaengeXo = l.LaengeXo;
    s.TalwedlerSichtbar = l.TalwedlerSichtbar;
    s.VerlaengerungSichtbar = l.VerlaengerungSichtbar;
    s.RasterX = l.RasterX, s.RasterY = l.RasterY, s.NullLinie = l.NullLinie;
    s.AbleitungsFeld.fill(AbleitungsPunkt{});
    std::copy(l.trace.begin(), l.trace.end(), s.AbleitungsFeld.begin());
    s.AbleitungsAnzahl = static_cast<int>(l.trace.size()) - 1;
}

void showFunction(Session& c, const LessonFile& l)
{
    if (l.own) {
        c.ui.setCaption(Control::EditFormel, l.own->formula);
        const auto bound = [&l](double v) {
            return QString::fromLatin1(numberText(v)).replace(QLatin1Char('.'), l.own->decimalPoint);
        };
        c.ui.setCaption(Control::EditVon, bound(l.own->von));
        c.ui.setCaption(Control::EditBis, bound(l.own->bis));
    }
    c.ui.setChecked(Radios[l.FunktionsNummer], true);
}

}  // namespace

QString saveLessonFile(const ProgramState& s, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return withReason(QCoreApplication::translate("LessonFile", "Die Datei lässt sich dort nicht anlegen"), file.errorString());
    const QByteArray bytes = writeLesson(lessonFromState(s));
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return withReason(QCoreApplication::translate("LessonFile", "Die Datei ließ sich nicht schreiben, vielleicht ist der Datenträger voll"), why);
    }
    if (!file.commit())
        return withReason(QCoreApplication::translate("LessonFile", "Die Datei ließ sich nicht schreiben, vielleicht ist der Datenträger voll"),
                          file.errorString());
    return QString();
}

LessonReading readLessonFile(const QString& path)
{
    LessonReading r;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ gibt es nicht.").arg(name);
    } else if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        r.message = withReason(QCoreApplication::translate("LessonFile", "Die Datei „%1“ lässt sich nicht lesen.").arg(name), file.errorString());
    } else if (file.size() > MaxLessonFileBytes) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ ist größer als 1 MB; eine Lektion ist viel kleiner.").arg(name);
    } else {
        r = readLesson(file.read(MaxLessonFileBytes + 1));
        if (!r.lesson)
            r.message = QCoreApplication::translate("LessonFile", "Die Lektion „%1“ lässt sich nicht öffnen. %2").arg(name, r.message);
    }
    return r;
}

QString openLesson(Session& c, const LessonFile& l)
{
    ProgramState t;
    t.FunktionsNummer = l.FunktionsNummer;
    t.Eigene = l.own ? l.own->function : nullptr;
    if (!usableAt(t, l.Xo))
        return QCoreApplication::translate("LessonFile", "Feld „Xo“: die Funktion hat an dieser Stelle keinen Wert oder keine Steigung.");
    if (!usableAt(t, l.X))
        return QCoreApplication::translate("LessonFile", "Feld „X“: die Funktion hat an dieser Stelle keinen Wert oder keine Steigung.");
    if (!lessonRunning(c))
        l.Momentanmodus ? ButStart2Click(c) : ButStart1Click(c);
    setLessonKind(c, l.Momentanmodus);
    ProgramState& s = c.s;
    s.FunktionsNummer = l.FunktionsNummer;
    s.Eigene = t.Eigene;
    s.ownChosen = l.FunktionsNummer == OwnFunctionNumber;
    takeView(s, l);
    takeSolutions(s, l);
    showFunction(c, l);
    if (rideOpen(s))
        c.ui.setEnabled(Control::ButFahren, true);
    redraw(c);
    focusKeys(c);
    return QString();
}

QString openLessonFile(Session& c, const QString& path)
{
    const LessonReading r = readLessonFile(path);
    QString message = r.lesson ? openLesson(c, *r.lesson) : r.message;
    if (r.lesson && !message.isEmpty())
        message = QCoreApplication::translate("LessonFile", "Die Lektion „%1“ lässt sich nicht öffnen. %2").arg(QFileInfo(path).fileName(), message);
    if (!message.isEmpty())
        c.ui.showMessage(message);
    return message;
}
