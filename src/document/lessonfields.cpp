// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/lessonfields.h"
#include "session/view.h"

#include "document/lessonparts.h"
#include "document/lessonstate.h"
#include "document/taskpart.h"
#include "scene/skier.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMap>
#include <cmath>
#include <type_traits>

namespace {

// Scalars are carried as a double, which holds each int and bool exactly.
struct FieldPlace {
    // Both pointers stay null for the kinds that have their own part functions; only Number,
    // Integer and Boolean may use them.
    double (*get)(const ProgramState&) = nullptr;
    void (*set)(ProgramState&, double) = nullptr;
};

template <auto Member>
constexpr FieldPlace at()
{
    using T = std::remove_cvref_t<decltype(std::declval<ProgramState&>().*Member)>;
    // The lambdas capture nothing and so convert to plain function pointers, which lets the table
    // be constant. The member's own type is restored on the way back: 1.0 becomes true for a bool
    // and 1 for an int.
    return {[](const ProgramState& s) { return static_cast<double>(s.*Member); },
            [](ProgramState& s, double v) { s.*Member = static_cast<T>(v); }};
}

// "lektion" is 1 or 2, the state's lesson 2 flag.
constexpr FieldPlace lessonPlace{[](const ProgramState& s) { return s.Momentanmodus ? 2.0 : 1.0; },
                                 [](ProgramState& s, double v) { s.Momentanmodus = v == 2; }};


// An unturned figure (before any lesson) is written as facing left.
constexpr FieldPlace facingPlace{[](const ProgramState& s) { return s.Blickrichtung > 0 ? 1.0 : -1.0; },
                                 [](ProgramState& s, double v) { s.Blickrichtung = v; }};

// What a read value must keep, given the fields read before it.
struct FieldRule {
    // Null means no rule. The state passed in holds only what stands earlier in the table; later
    // fields still have their defaults.
    bool (*keeps)(double v, const ProgramState& before) = nullptr;
    // Kept untranslated and translated when the problem is reported.
    const char* text = nullptr;
};

constexpr FieldRule Direction{[](double v, const ProgramState&) { return v == 1.0 || v == -1.0; },
                              QT_TRANSLATE_NOOP("LessonFile", "erwartet wird \"1\" oder \"-1\".")};
constexpr FieldRule Positive{[](double v, const ProgramState&) { return v > 0; },
                             QT_TRANSLATE_NOOP("LessonFile", "muss größer als 0 sein.")};
// The upper end belongs to the range: 1000000 passes.
constexpr FieldRule SkierSize{[](double v, const ProgramState&) { return v > 0 && v <= 1e6; },
                              QT_TRANSLATE_NOOP("LessonFile", "muss größer als 0 und höchstens 1000000 sein.")};
// Compares with the XMin just read, so XMin must stand before XMax in the table. Equal ends are
// refused, which rules out a window of no width.
constexpr FieldRule AboveXMin{[](double v, const ProgramState& s) { return s.XMin < v; },
                              QT_TRANSLATE_NOOP("LessonFile", "muss größer als XMin sein.")};
constexpr FieldRule AboveYMin{[](double v, const ProgramState& s) { return s.YMin < v; },
                              QT_TRANSLATE_NOOP("LessonFile", "muss größer als YMin sein.")};
// The longest number text the value panel pads to: the points' texts stay
// far shorter while they lie near the window.
constexpr int MaxNumberLength = 40;

// The first three are scalars and go through FieldPlace; each of the others is read, written and
// copied by code of its own.
enum class Kind { Number, Integer, Boolean, Own, Solutions, Trace, Task, Work };

// One row drives reading, writing and copying alike. The order of the rows matters beyond the
// messages: the own function must precede the solutions, which are told whether there is one, the
// lower window ends must precede the upper ones, and the task must precede the work.
struct LessonField {
    const char* key;
    const char* object;  // the enclosing object's key; nullptr at the top
    Kind kind;
    FieldPlace place = {};
    FieldRule rule = {};
    // Both ends included; unused by the other kinds.
    int lo = 0, hi = 0;  // an Integer's range
};

// In the order they are checked: the first bad one is named.
const LessonField Fields[] = {
    {"lektion", nullptr, Kind::Integer, lessonPlace, {}, 1, 2},
    {"funktion", nullptr, Kind::Integer, at<&ProgramState::FunktionsNummer>(), {}, 1, OwnFunctionNumber},
    {"eigeneFunktion", nullptr, Kind::Own},
    {"Xo", nullptr, Kind::Number, at<&ProgramState::Xo>()},
    {"X", nullptr, Kind::Number, at<&ProgramState::X>()},
    {"DeltaX", nullptr, Kind::Number, at<&ProgramState::DeltaX>()},
    {"Gespiegelt", nullptr, Kind::Boolean, at<&ProgramState::Gespiegelt>()},
    {"SchrittStufe", nullptr, Kind::Integer, at<&ProgramState::SchrittStufe>(), {}, 1, 19},
    {"XMin", "fenster", Kind::Number, at<&ProgramState::XMin>()},
    {"XMax", "fenster", Kind::Number, at<&ProgramState::XMax>(), AboveXMin},
    {"YMin", "fenster", Kind::Number, at<&ProgramState::YMin>()},
    {"YMax", "fenster", Kind::Number, at<&ProgramState::YMax>(), AboveYMin},
    {"Fahrtrichtung", nullptr, Kind::Number, at<&ProgramState::Fahrtrichtung>(), Direction},
    {"Blickrichtung", nullptr, Kind::Number, facingPlace, Direction},
    {"TalwedlerGroesse", nullptr, Kind::Number, at<&ProgramState::TalwedlerGroesse>(), SkierSize},
    {"LaengeX", nullptr, Kind::Integer, at<&ProgramState::LaengeX>(), {}, 0, MaxNumberLength},
    {"LaengeXo", nullptr, Kind::Integer, at<&ProgramState::LaengeXo>(), {}, 0, MaxNumberLength},
    {"TalwedlerSichtbar", nullptr, Kind::Boolean, at<&ProgramState::TalwedlerSichtbar>()},
    {"VerlaengerungSichtbar", nullptr, Kind::Boolean, at<&ProgramState::VerlaengerungSichtbar>()},
    {"Loesungen", nullptr, Kind::Solutions},
    {"Guthaben", nullptr, Kind::Integer, at<&ProgramState::Guthaben>(), {}, 0, 1000000},
    {"ComputerRechnet", nullptr, Kind::Boolean, at<&ProgramState::ComputerRechnet>()},
    {"RasterX", nullptr, Kind::Number, at<&ProgramState::RasterX>(), Positive},
    {"RasterY", nullptr, Kind::Number, at<&ProgramState::RasterY>(), Positive},
    {"NullLinie", nullptr, Kind::Boolean, at<&ProgramState::NullLinie>()},
    {"ableitung", nullptr, Kind::Trace},
    {"aufgabe", nullptr, Kind::Task},
    {"arbeit", nullptr, Kind::Work},
};

// The document's own keys, beside the table's.
constexpr char FormatKey[] = "format", ProgramKey[] = "programm";

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// A text of the table, marked with QT_TRANSLATE_NOOP there.
QString translated(const char* text)
{
    return QCoreApplication::translate("LessonFile", text);
}

void readFormat(FieldReader& r, const ObjectFields& top)
{
    // A missing format is already reported by get, and the ok() tests below then skip both
    // branches.
    const QJsonValue v = top.get(FormatKey);
    const double d = v.toDouble(std::nan(""));
    if (r.ok() && (!v.isDouble() || d != std::floor(d) || d < 1)) {
        r.fail(key(FormatKey), QCoreApplication::translate("LessonFile", "erwartet wird eine ganze Zahl ab 1."));
    } else if (r.ok() && d > LessonFormat) {
        // readLesson checks the format before all other fields, and the first problem is the one
        // kept. So a file from a newer program gets this message and not a complaint about some
        // field that has changed since.
        r.fail(key(FormatKey), QCoreApplication::translate("LessonFile", "Die Datei hat Format %1, dieses Programm liest nur bis Format %2. "
                                  "Eine neuere Version von Talwedler kann sie öffnen.")
                                   .arg(v.toDouble())
                                   .arg(LessonFormat));
    }
}

void readScalar(FieldReader& r, const ObjectFields& fields, const LessonField& f, ProgramState& v)
{
    // Each branch yields a double, a bool as 0 or 1. After a failed read this is only the fallback
    // value.
    const double value = f.kind == Kind::Number    ? fields.number(f.key)
                         : f.kind == Kind::Integer ? fields.integer(f.key, f.lo, f.hi)
                                                   : fields.boolean(f.key);
    // The rule is skipped once anything has failed, since it would judge a fallback or compare
    // with one. With XMin 2, an XMax of 2 is refused and 2.5 passes.
    if (r.ok() && f.rule.keeps && !f.rule.keeps(value, v))
        r.fail(fields.name(f.key), translated(f.rule.text));
    // Also stored after a problem; this does no harm, as readLesson hands out the state only if
    // none occurred.
    f.place.set(v, value);
}

void readField(FieldReader& r, const ObjectFields& top, const LessonField& f, ProgramState& v,
               std::optional<LessonOwnFunction>& own)
{
    // The own function is kept in own beside the state, because the solutions row further down
    // needs to know whether one was read.
    if (f.kind == Kind::Own) {
        readOwnPart(r, top, f.key, v, own);
    } else if (f.kind == Kind::Solutions) {
        readSolutionsPart(r, top, f.key, v, own.has_value());
    } else if (f.kind == Kind::Trace) {
        readTracePart(r, top, f.key, v);
    } else if (f.kind == Kind::Task || f.kind == Kind::Work) {
        (f.kind == Kind::Task ? readTaskPart : readWorkPart)(r, top, f.key, v);
    } else if (f.object) {
        // Needs a name of its own: ObjectFields keeps a reference, and a temporary would be gone
        // before readScalar uses it. Fields of the same object fetch it again each time.
        const QJsonObject o = top.object(f.object);
        readScalar(r, ObjectFields(r, o, top.name(f.object)), f, v);
    } else {
        readScalar(r, top, f, v);
    }
}

QJsonValue fieldValue(const LessonField& f, const LessonFile& l)
{
    const ProgramState& s = *l.state;
    switch (f.kind) {
    case Kind::Own:
        // Undefined tells writeLesson to leave the key out.
        return l.own ? QJsonValue(ownPart(*l.own)) : QJsonValue(QJsonValue::Undefined);
    case Kind::Solutions:
        return solutionsPart(s);
    case Kind::Trace:
        return tracePart(s);
    case Kind::Task:
        return taskPart(s);
    case Kind::Work:
        return workPart(s);
    case Kind::Number:
        return numberValue(f.place.get(s));
    case Kind::Integer:
        // Back to an int, so that the file holds a whole number.
        return static_cast<int>(f.place.get(s));
    case Kind::Boolean:
        break;
    }
    // The comparison makes this a JSON true or false; a plain 0 or 1 would be refused by
    // FieldReader::boolean on reading.
    return f.place.get(s) != 0;
}

}  // namespace

// Takes a snapshot: the state is copied into a shared constant object, so assigning to the
// caller's fields afterwards does not alter the lesson.
LessonFile lessonFromState(const ProgramState& s)
{
    std::optional<LessonOwnFunction> own;
    if (s.Eigene)
        own = LessonOwnFunction::of(s.Eigene);
    return LessonFile{std::make_shared<const ProgramState>(s), std::move(own)};
}

QByteArray writeLesson(const LessonFile& l)
{
    QJsonObject top{{key(FormatKey), LessonFormat}, {key(ProgramKey), QStringLiteral("Talwedler")}};
    // Fields of an enclosing object are gathered here first. A QJsonObject hands out its nested
    // objects as copies, so adding to one already inside top would not change top.
    QMap<QString, QJsonObject> inner;
    for (const LessonField& f : Fields) {
        const QJsonValue v = fieldValue(f, l);
        // Without this the key would need a value, and a reader could not tell an absent part from
        // a present one.
        if (v.isUndefined())
            continue;
        if (f.object)
            inner[key(f.object)].insert(key(f.key), v);
        else
            top.insert(key(f.key), v);
    }
    for (auto it = inner.cbegin(); it != inner.cend(); ++it)
        top.insert(it.key(), it.value());
    // QJsonObject keeps its keys sorted, so the table's order does not show in the file.
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

LessonReading readLesson(const QByteArray& bytes)
{
    LessonReading result;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A lesson is a JSON object: what does not even start like one is no
    // lesson at all, what breaks off later a damaged one. The detail second.
    if (error.error != QJsonParseError::NoError) {
        // Text breaking off after {"format": 1, is called damaged, while "hello" or an empty file
        // is called no lesson.
        const bool object = bytes.trimmed().startsWith('{');
        const QString detail = QCoreApplication::translate("LessonFile", "Technisch: kein gültiges JSON, Fehler bei Zeichen %1.").arg(error.offset);
        result.message = (object ? QCoreApplication::translate("LessonFile", "Die Lektion ist beschädigt oder unvollständig.")
                                 : QCoreApplication::translate("LessonFile", "Die Datei ist keine Talwedler-Lektion."))
                         + QLatin1Char(' ') + detail;
        return result;
    }
    // Valid JSON of another shape, such as [1, 2], ends here.
    if (!doc.isObject()) {
        result.message = QCoreApplication::translate("LessonFile", "Die Datei ist keine Talwedler-Lektion.") + QLatin1Char(' ')
                         + QCoreApplication::translate("LessonFile", "Technisch: kein JSON-Objekt.");
        return result;
    }
    // Must live as long as top, which only refers to it.
    const QJsonObject o = doc.object();
    // The reader writes straight into the result's message, so an empty message is what success
    // means from here on. It is still empty at this point, as the branches above have returned.
    FieldReader r(&result.message);
    const ObjectFields top(r, o, QString());
    readFormat(r, top);
    auto values = std::make_shared<ProgramState>();
    std::optional<LessonOwnFunction> own;
    // Runs through all rows even after a problem; the reader keeps the first, so the order of the
    // table decides what the user is told.
    for (const LessonField& f : Fields)
        readField(r, top, f, *values, own);
    // Looks at the state as a whole, which makes sense only when each field was read well. Its
    // answer replaces the message, so ok() has to be asked again below.
    if (r.ok())
        result.message = lessonStateProblem(*values);
    // Works on the still changeable state; after the move below it is constant.
    if (r.ok())
        correctTrace(*values);
    // The lesson stays unset on any problem, so a caller never gets a half-read state.
    if (r.ok())
        result.lesson = LessonFile{std::move(values), std::move(own)};
    return result;
}

// Copies just what a lesson file holds; whatever else the program keeps in s stays as it was.
// Going by the same table, a new scalar row is copied without a change here.
void takeLessonFields(const LessonFile& l, ProgramState& s)
{
    const ProgramState& v = *l.state;
    for (const LessonField& f : Fields) {
        switch (f.kind) {
        case Kind::Own:
            s.Eigene = v.Eigene;
            break;
        case Kind::Solutions:
            s.Loesungen = v.Loesungen;
            // The count belongs to the solutions and has to change together with them.
            s.LoesungenAnzahl = v.LoesungenAnzahl;
            break;
        case Kind::Trace:
            s.AbleitungsFeld = v.AbleitungsFeld;
            // Likewise the count of the trace.
            s.AbleitungsAnzahl = v.AbleitungsAnzahl;
            break;
        case Kind::Task:
            s.task = v.task;
            break;
        case Kind::Work:
            s.work = v.work;
            // Gives the work one entry per asked slope, using the task already copied by the
            // earlier row. With 4 slopes asked and 2 entries in the work, two untried ones are
            // added; surplus entries are cut, and without a task none remain.
            s.work.slopes.resize(s.task ? s.task->asked.size() : 0);
            break;
        // Meant for the scalars. A new kind without a FieldPlace needs its own case above, or a
        // null pointer would be called here.
        default:
            f.place.set(s, f.place.get(v));
        }
    }
}
