// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lessonfields.h"

#include "lesson/fieldreader.h"
#include "lesson/ownaccept.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace {

// Turns the bytes of a lesson file into a LessonFile, or into a message about the first problem
// found. readLessonFields checks size, JSON syntax and the top-level object, then lets one reader
// function after another fill the lesson through a shared FieldReader. A problem doesn't end that
// sequence: r.ok() turns false, the checks and loops that follow test it, and the lesson is handed
// out only if it still holds at the end. The order counts, because readOwn uses the lesson mode
// and function number, and readSolutions asks whether an own function was read.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Fields of one JSON object, named with the object's path.
class ObjectFields {
public:
    // The object is kept by reference, so it must outlive this wrapper; that is why callers hold
    // it in a named local first. The path is copied.
    ObjectFields(FieldReader& r, const QJsonObject& o, const QString& path) : r_(r), o_(o), path_(path) {}

    // The empty path of the top object adds no dot: "Xo" stays "Xo", while XMin inside "fenster"
    // becomes "fenster.XMin".
    QString name(const char* k) const { return path_.isEmpty() ? key(k) : path_ + QLatin1Char('.') + key(k); }
    QJsonValue get(const char* k) const { return r_.get(o_, name(k), key(k)); }
    // Looks into the object directly, not through the reader, so asking for an optional field
    // can't record a problem.
    bool has(const char* k) const { return o_.contains(key(k)); }
    int integer(const char* k, int lo, int hi) const { return r_.integer(get(k), name(k), lo, hi); }
    double number(const char* k) const { return r_.number(get(k), name(k)); }
    bool boolean(const char* k) const { return r_.boolean(get(k), name(k)); }
    QString text(const char* k) const { return r_.text(get(k), name(k)); }
    QJsonObject object(const char* k) const { return r_.object(get(k), name(k)); }

private:
    FieldReader& r_;
    const QJsonObject& o_;
    QString path_;
};

// Runs before the other readers: as only the first problem is kept, a file in a newer format is
// reported as such and not by some field that changed with it.
void readFormat(FieldReader& r, const ObjectFields& top)
{
    const QJsonValue v = top.get("format");
    const double d = v.toDouble(std::nan(""));
    // Accepts whole numbers only: 1.5 differs from its floor 1, and 0 is below 1. A value that
    // isn't a number has become NaN, which the type test refuses.
    if (r.ok() && (!v.isDouble() || d != std::floor(d) || d < 1)) {
        r.fail(key("format"), QCoreApplication::translate("LessonFile", "erwartet wird eine ganze Zahl ab 1."));
    } else if (r.ok() && d > LessonFormat) {
        r.fail(key("format"), QCoreApplication::translate("LessonFile", "Die Datei hat Format %1, dieses Programm liest nur bis Format %2. "
                                 "Eine neuere Version von Talwedler kann sie öffnen.")
                                  .arg(v.toDouble()).arg(LessonFormat));
    }
}

// Expects FunktionsNummer and Momentanmodus to be in l already. The own function may be left out
// unless the lesson selects it.
void readOwn(FieldReader& r, const ObjectFields& top, LessonFile& l)
{
    if (!top.has("eigeneFunktion")) {
        if (l.FunktionsNummer == OwnFunctionNumber)
            r.fail(top.name("eigeneFunktion"), QCoreApplication::translate("LessonFile", "fehlt, obwohl funktion 6 die eigene Funktion wählt."));
        return;
    }
    const QJsonObject o = top.object("eigeneFunktion");
    const ObjectFields own(r, o, top.name("eigeneFunktion"));
    LessonOwnFunction f;
    f.formula = own.text("formel");
    const QString point = own.text("dezimalzeichen");
    if (r.ok() && point != QLatin1String(",") && point != QLatin1String("."))
        r.fail(own.name("dezimalzeichen"), QCoreApplication::translate("LessonFile", "erwartet wird \",\" oder \".\"."));
    // After a failed read the text can be empty, where at(0) would be out of range. The comma is
    // only a filler then, as the r.ok() test below ends the function.
    f.decimalPoint = point.isEmpty() ? QLatin1Char(',') : point.at(0);
    f.von = own.number("von");
    f.bis = own.number("bis");
    if (!r.ok())
        return;
    // Gives back the reason for a refusal, or an empty string on acceptance. Whatever the reason,
    // it is reported at the path of "formel".
    const QString refused = acceptOwnFunction(f, l.Momentanmodus);
    if (!refused.isEmpty())
        r.fail(own.name("formel"), refused);
    // Set even after a refusal; that does no harm because the whole lesson is dropped once r.ok()
    // is false.
    l.own = std::move(f);
}

void readWindow(FieldReader& r, const ObjectFields& top, LessonFile& l)
{
    const QJsonObject o = top.object("fenster");
    const ObjectFields w(r, o, top.name("fenster"));
    l.XMin = w.number("XMin");
    l.XMax = w.number("XMax");
    l.YMin = w.number("YMin");
    l.YMax = w.number("YMax");
    // The width must be finite as well: -1e308 and 1e308 are valid numbers in the right order, but
    // their difference overflows to infinity. The negated form also refuses NaN.
    if (r.ok() && !(l.XMin < l.XMax && std::isfinite(l.XMax - l.XMin)))
        r.fail(w.name("XMax"), QCoreApplication::translate("LessonFile", "muss größer als XMin sein."));
    if (r.ok() && !(l.YMin < l.YMax && std::isfinite(l.YMax - l.YMin)))
        r.fail(w.name("YMax"), QCoreApplication::translate("LessonFile", "muss größer als YMin sein."));
}

void readView(FieldReader& r, const ObjectFields& top, LessonFile& l)
{
    l.Xo = top.number("Xo");
    l.X = top.number("X");
    l.DeltaX = top.number("DeltaX");
    l.Gespiegelt = top.boolean("Gespiegelt");
    l.SchrittStufe = top.integer("SchrittStufe", 1, 19);
    readWindow(r, top, l);
    l.Fahrtrichtung = top.number("Fahrtrichtung");
    // The exact comparison is intended, since 1 and -1 have exact double values. ButFahrenClick
    // tests for 1.0 and treats anything else as the other direction, so a value such as 0.5 must
    // not get through.
    if (r.ok() && l.Fahrtrichtung != 1.0 && l.Fahrtrichtung != -1.0)
        r.fail(top.name("Fahrtrichtung"), QCoreApplication::translate("LessonFile", "erwartet wird \"1\" oder \"-1\"."));
    l.Blickrichtung = top.number("Blickrichtung");
    if (r.ok() && l.Blickrichtung != 1.0 && l.Blickrichtung != -1.0)
        r.fail(top.name("Blickrichtung"), QCoreApplication::translate("LessonFile", "erwartet wird \"1\" oder \"-1\"."));
    l.TalwedlerGroesse = top.number("TalwedlerGroesse");
    // Zero is refused, 1000000 itself is allowed.
    if (r.ok() && !(l.TalwedlerGroesse > 0 && l.TalwedlerGroesse <= 1e6))
        r.fail(top.name("TalwedlerGroesse"), QCoreApplication::translate("LessonFile", "muss größer als 0 und höchstens 1000000 sein."));
    l.LaengeX = top.integer("LaengeX", 0, 1000);
    l.LaengeXo = top.integer("LaengeXo", 0, 1000);
    l.TalwedlerSichtbar = top.boolean("TalwedlerSichtbar");
    l.VerlaengerungSichtbar = top.boolean("VerlaengerungSichtbar");
}

// Reads one solved place with its values; path is the full name of the entry, such as
// "Loesungen[2][1]", and goes in front of the names of its fields.
LessonPoint readPoint(FieldReader& r, const QJsonValue& v, const QString& path)
{
    const QJsonObject o = r.object(v, path);
    const ObjectFields p(r, o, path);
    LessonPoint point{r.longNumber(p.get("Xo"), p.name("Xo")), {}};
    const QJsonArray werte = r.array(p.get("Werte"), p.name("Werte"), MaxWerte);
    if (r.ok() && werte.isEmpty())
        r.fail(p.name("Werte"), QCoreApplication::translate("LessonFile", "braucht mindestens einen Wert."));
    // Stops at the first problem, so the comparison below works only on values that were read
    // properly.
    for (int j = 0; j < werte.size() && r.ok(); ++j) {
        const QString name = p.name("Werte") + QStringLiteral("[%1]").arg(j + 1);
        point.Werte.push_back(r.longNumber(werte.at(j), name));
        // Strictly ascending, so duplicates fail too: with 0.5 and 0.5 the test 0.5 < 0.5 is
        // false, and the problem is reported at Werte[2].
        if (r.ok() && j > 0 && !(point.Werte[j - 1] < point.Werte[j]))
            r.fail(name, QCoreApplication::translate("LessonFile", "die Werte müssen aufsteigen."));
    }
    return point;
}

// Must run after readOwn, whose l.own decides whether the last list may have entries.
void readSolutions(FieldReader& r, const ObjectFields& top, LessonFile& l)
{
    const QJsonArray all = r.array(top.get("Loesungen"), top.name("Loesungen"), OwnFunctionNumber);
    // The limit passed to the reader bounds the count only from above; this test catches a file
    // with too few lists.
    if (r.ok() && all.size() != OwnFunctionNumber)
        r.fail(top.name("Loesungen"), QCoreApplication::translate("LessonFile", "erwartet werden %1 Listen, eine je Funktion.").arg(OwnFunctionNumber));
    // Functions count from 1 and JSON arrays from 0, so list f is all.at(f - 1) and goes to
    // l.Loesungen[f].
    for (int f = 1; f <= all.size() && r.ok(); ++f) {
        const QString path = top.name("Loesungen") + QStringLiteral("[%1]").arg(f);
        const QJsonArray points = r.array(all.at(f - 1), path, MaxLoesungen);
        // An empty list for the own function is fine without one; only actual solutions need the
        // formula they belong to.
        if (r.ok() && !points.isEmpty() && f == OwnFunctionNumber && !l.own)
            r.fail(path, QCoreApplication::translate("LessonFile", "Lösungen der eigenen Funktion ohne eigeneFunktion."));
        for (int i = 0; i < points.size() && r.ok(); ++i) {
            const QString name = path + QStringLiteral("[%1]").arg(i + 1);
            l.Loesungen[f].push_back(readPoint(r, points.at(i), name));
            // Both neighbours are in l by now. Strict order also means that no place appears twice
            // for one function.
            if (r.ok() && i > 0 && !(l.Loesungen[f][i - 1].Xo < l.Loesungen[f][i].Xo))
                r.fail(name + QStringLiteral(".Xo"), QCoreApplication::translate("LessonFile", "die Stellen müssen aufsteigen."));
        }
    }
    l.Guthaben = top.integer("Guthaben", 0, 1000000);
    l.ComputerRechnet = top.boolean("ComputerRechnet");
}

void readTrace(FieldReader& r, const ObjectFields& top, LessonFile& l)
{
    // MaxAbleitungsIndex is the highest index, counted from 0, hence one more entry than its
    // value.
    const QJsonArray all = r.array(top.get("ableitung"), top.name("ableitung"), MaxAbleitungsIndex + 1);
    for (int k = 0; k < all.size() && r.ok(); ++k) {
        const QString path = top.name("ableitung") + QStringLiteral("[%1]").arg(k + 1);
        const QJsonObject o = r.object(all.at(k), path);
        const ObjectFields point(r, o, path);
        AbleitungsPunkt p;
        p.Stelle = point.number("x");
        const QJsonValue m = point.get("m");
        // An explicit null marks a place without derivative. A missing "m" is undefined, not null,
        // so it goes on to r.number as a value of the wrong type.
        p.Definiert = !m.isNull();
        // The 0 is a placeholder; Definiert tells whether Ableitung means anything.
        p.Ableitung = p.Definiert ? r.number(m, point.name("m")) : 0;
        p.Markiert = point.boolean("markiert");
        l.trace.push_back(p);
    }
}

// Both grid spacings must be above zero; 0 and negative numbers are refused at the field's own
// name.
void readGrid(FieldReader& r, const ObjectFields& top, LessonFile& l)
{
    l.RasterX = top.number("RasterX");
    l.RasterY = top.number("RasterY");
    if (r.ok() && !(l.RasterX > 0))
        r.fail(top.name("RasterX"), QCoreApplication::translate("LessonFile", "muss größer als 0 sein."));
    if (r.ok() && !(l.RasterY > 0))
        r.fail(top.name("RasterY"), QCoreApplication::translate("LessonFile", "muss größer als 0 sein."));
    l.NullLinie = top.boolean("NullLinie");
}

}  // namespace

// On success lesson is set and message stays empty; otherwise message holds the problem and lesson
// stays unset.
LessonReading readLessonFields(const QByteArray& bytes)
{
    LessonReading result;
    // Tested before parsing, so an oversized file costs no parse.
    if (bytes.size() > MaxLessonFileBytes) {
        result.message = QCoreApplication::translate("LessonFile", "Die Datei ist größer als 1 MB; eine Lektion ist viel kleiner.");
        return result;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        result.message = QCoreApplication::translate("LessonFile", "Die Datei ist kein gültiges JSON (Fehler bei Zeichen %1).").arg(error.offset);
        return result;
    }
    if (!doc.isObject()) {
        result.message = QCoreApplication::translate("LessonFile", "Die Datei enthält keine Talwedler-Lektion (kein JSON-Objekt).");
        return result;
    }
    const QJsonObject o = doc.object();
    // The reader writes straight into result.message and takes an empty text as "no problem so
    // far"; the early returns above ensure it is still empty here.
    FieldReader r(&result.message);
    const ObjectFields top(r, o, QString());
    readFormat(r, top);
    LessonFile l;
    // Lesson 2 is the one with Momentanmodus. Read before readOwn, which passes the mode to
    // acceptOwnFunction.
    l.Momentanmodus = top.integer("lektion", 1, 2) == 2;
    l.FunktionsNummer = top.integer("funktion", 1, OwnFunctionNumber);
    readOwn(r, top, l);
    readView(r, top, l);
    readSolutions(r, top, l);
    readGrid(r, top, l);
    readTrace(r, top, l);
    // After a problem l may be partly filled or hold fillers, so it is moved out only when every
    // check passed.
    if (r.ok())
        result.lesson = std::move(l);
    return result;
}
