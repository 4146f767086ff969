// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/lessonparts.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The keys inside the parts.
constexpr char OwnFormula[] = "formel", OwnPoint[] = "dezimalzeichen", OwnFrom[] = "von", OwnTo[] = "bis";
constexpr char PointXo[] = "Xo", PointValues[] = "Werte";
constexpr char TraceX[] = "x", TraceSlope[] = "m", TraceMarked[] = "markiert";

// Reads one solution entry into e. The JSON array counts from 0 and e.Werte from 1, so werte.at(0)
// lands in e.Werte[1]; the names in messages count from 1 as well.
void readPoint(FieldReader& r, const QJsonValue& value, const QString& path, LoesungsEintrag& e)
{
    const QJsonObject o = r.object(value, path);
    const ObjectFields p(r, o, path);
    e.Xo = p.longNumber(PointXo);
    const QJsonArray werte = p.array(PointValues, MaxWerte);
    if (r.ok() && werte.isEmpty())
        r.fail(p.name(PointValues), QCoreApplication::translate("LessonFile", "braucht mindestens einen Wert."));
    e.Anzahl = static_cast<int>(werte.size());
    for (int j = 1; j <= e.Anzahl && r.ok(); ++j) {
        const QString name = p.name(PointValues) + QStringLiteral("[%1]").arg(j);
        e.Werte[j] = r.longNumber(werte.at(j - 1), name);
        // Strictly ascending: 1, 2, 2 is refused at the third value, since equal neighbours fail
        // too. The first value has no predecessor to compare with.
        if (r.ok() && j > 1 && !(e.Werte[j - 1] < e.Werte[j]))
            r.fail(name, QCoreApplication::translate("LessonFile", "die Werte müssen aufsteigen."));
    }
}

// The own function's field a refusal is about: a range end, or the formula.
const char* problemKey(const OwnProblem& p, const LessonOwnFunction& f)
{
    using Kind = OwnProblem::Kind;
    // Kinds not listed, new ones included, are put down to the formula.
    switch (p.kind) {
    case Kind::BadRangeNumber:
    case Kind::RangeDecimalSeparator:
        return p.field == RangeField::Von ? OwnFrom : OwnTo;
    case Kind::RangeEndsTooFar:
        // The end farther from zero is named: from -2000 to 5 gives OwnFrom. A tie also goes to
        // OwnFrom.
        return std::fabs(f.from) >= std::fabs(f.to) ? OwnFrom : OwnTo;
    case Kind::EmptyRange:
    case Kind::RangeTooWide:
    case Kind::RangeTooNarrow:
        // These problems concern both ends together; the upper one stands for the pair.
        return OwnTo;
    default:
        return OwnFormula;
    }
}

}  // namespace

QJsonValue numberValue(double v)
{
    // Written as a JSON string, not a JSON number, so the digits stay as numberText made them: 0.1
    // becomes "0.10000000000000001".
    return QString::fromLatin1(numberText(v));
}

QJsonValue numberValue(long double v)
{
    // A JSON number would round a long double to a double; the text keeps its extra digits.
    return QString::fromLatin1(numberText(v));
}

// v.FunktionsNummer must have been read before this runs, as it decides whether the part may be
// absent. On success the accepted function is in both v.Eigene and own.
void readOwnPart(FieldReader& r, const ObjectFields& top, const char* name, ProgramState& v,
                 std::optional<LessonOwnFunction>& own)
{
    // An absent part is fine for the other functions; v.Eigene and own are then left untouched.
    if (!top.has(name)) {
        if (v.FunktionsNummer == OwnFunctionNumber)
            r.fail(top.name(name), QCoreApplication::translate("LessonFile", "fehlt, obwohl funktion 6 die eigene Funktion wählt."));
        return;
    }
    const QJsonObject o = top.object(name);
    const ObjectFields fields(r, o, top.name(name));
    LessonOwnFunction f;
    f.formula = fields.text(OwnFormula);
    const QString point = fields.text(OwnPoint);
    if (r.ok() && point != QLatin1String(",") && point != QLatin1String("."))
        r.fail(fields.name(OwnPoint), QCoreApplication::translate("LessonFile", "erwartet wird \",\" oder \".\"."));
    // An empty text has no character 0, so the comma stands in for it; it was refused just above
    // or follows an earlier failure.
    f.decimalPoint = point.isEmpty() ? QLatin1Char(',') : point.at(0);
    f.from = fields.number(OwnFrom);
    f.to = fields.number(OwnTo);
    if (!r.ok())
        return;
    // accept takes the range as text with the file's own decimal point: -2.5 with a comma is
    // passed as "-2,5". So the result does not hang on the locale of the running program.
    const OwnFunctionReading accepted = f.accept();
    if (!accepted.function)
        r.fail(fields.name(problemKey(accepted.problem, f)), accepted.message);
    f.function = accepted.function;
    // One shared function, not two. After a refusal it is null, so r must be asked before v or own
    // is used.
    v.Eigene = f.function;
    own = std::move(f);
}

// Fills the solutions function by function, both levels counting from 1. A bad place is named by
// its path: the third entry of the second function ends in "[2][3].Xo".
void readSolutionsPart(FieldReader& r, const ObjectFields& top, const char* name, ProgramState& v, bool own)
{
    const QJsonArray all = top.array(name, FunctionCount);
    // An exact count, so a function without solutions still needs its empty list; the position in
    // the array is the function's number.
    if (r.ok() && all.size() != FunctionCount)
        r.fail(top.name(name), QCoreApplication::translate("LessonFile", "erwartet werden %1 Listen, eine je Funktion.").arg(FunctionCount));
    for (int f = 1; f <= all.size() && r.ok(); ++f) {
        const QString path = top.name(name) + QStringLiteral("[%1]").arg(f);
        const QJsonArray points = r.array(all.at(f - 1), path, MaxLoesungen);
        // An empty list in the own function's position is accepted without an own function.
        if (r.ok() && !points.isEmpty() && f == OwnFunctionNumber && !own)
            r.fail(path, QCoreApplication::translate("LessonFile", "Lösungen der eigenen Funktion ohne eigeneFunktion."));
        v.LoesungenAnzahl[f] = static_cast<int>(points.size());
        for (int i = 1; i <= points.size() && r.ok(); ++i) {
            const QString entry = path + QStringLiteral("[%1]").arg(i);
            readPoint(r, points.at(i - 1), entry, v.Loesungen[f][i]);
            // Strictly ascending again, so the same place cannot occur twice for one function.
            if (r.ok() && i > 1 && !(v.Loesungen[f][i - 1].Xo < v.Loesungen[f][i].Xo))
                r.fail(entry + QLatin1Char('.') + QString::fromLatin1(PointXo), QCoreApplication::translate("LessonFile", "die Stellen müssen aufsteigen."));
        }
    }
}

// Unlike the solutions, the trace is stored from index 0, while the names in messages still count
// from 1.
void readTracePart(FieldReader& r, const ObjectFields& top, const char* name, ProgramState& v)
{
    const QJsonArray all = top.array(name, MaxAbleitungsIndex + 1);
    // Holds the index of the last point, not the number of points: three points give 2, an empty
    // trace gives -1.
    v.AbleitungsAnzahl = static_cast<int>(all.size()) - 1;
    for (int k = 0; k < all.size() && r.ok(); ++k) {
        const QString path = top.name(name) + QStringLiteral("[%1]").arg(k + 1);
        const QJsonObject o = r.object(all.at(k), path);
        const ObjectFields point(r, o, path);
        AbleitungsPunkt& p = v.AbleitungsFeld[k];
        p.Stelle = point.number(TraceX);
        const QJsonValue m = point.get(TraceSlope);
        // A JSON null stands for a place without a slope; Ableitung is then set to 0 and Definiert
        // tells it from a real slope of 0.
        p.Definiert = !m.isNull();
        p.Ableitung = p.Definiert ? r.number(m, point.name(TraceSlope)) : 0;
        p.Markiert = point.boolean(TraceMarked);
    }
}

QJsonObject ownPart(const LessonOwnFunction& own)
{
    return QJsonObject{{QString::fromLatin1(OwnFormula), own.formula},
                       {QString::fromLatin1(OwnPoint), QString(own.decimalPoint)},
                       {QString::fromLatin1(OwnFrom), numberValue(own.from)},
                       {QString::fromLatin1(OwnTo), numberValue(own.to)}};
}

// Writes a list for each function, even an empty one, because readSolutionsPart insists on
// FunctionCount lists. The loops stop at MaxLoesungen and MaxWerte, the limits the reader applies
// too.
QJsonArray solutionsPart(const ProgramState& s)
{
    QJsonArray all;
    for (int f = 1; f <= FunctionCount; ++f) {
        QJsonArray points;
        for (int i = 1; i <= s.LoesungenAnzahl[f] && i <= MaxLoesungen; ++i) {
            const LoesungsEintrag& e = s.Loesungen[f][i];
            QJsonArray werte;
            for (int j = 1; j <= e.Anzahl && j <= MaxWerte; ++j)
                werte.append(numberValue(e.Werte[j]));
            points.append(QJsonObject{{QString::fromLatin1(PointXo), numberValue(e.Xo)}, {QString::fromLatin1(PointValues), werte}});
        }
        all.append(points);
    }
    return all;
}

QJsonArray tracePart(const ProgramState& s)
{
    QJsonArray all;
    // Runs up to and including AbleitungsAnzahl, the last index; at -1 nothing is appended and the
    // array stays empty.
    for (int k = 0; k <= s.AbleitungsAnzahl && k <= MaxAbleitungsIndex; ++k) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[k];
        // A default QJsonValue is null, which readTracePart turns back into a point without a
        // slope.
        all.append(QJsonObject{{QString::fromLatin1(TraceX), numberValue(p.Stelle)},
                               {QString::fromLatin1(TraceSlope), p.Definiert ? numberValue(p.Ableitung) : QJsonValue()},
                               {QString::fromLatin1(TraceMarked), p.Markiert}});
    }
    return all;
}

