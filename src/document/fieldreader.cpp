// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/fieldreader.h"

#include "document/lessonfile.h"
#include "math/numbers.h"

#include <QCoreApplication>
#include <cmath>

// Turns JSON values into typed ones and reports trouble through one shared string, which stays
// empty as long as all is well. ObjectFields builds a field's full path, get fetches the value,
// and a typed method checks it. On a wrong value the method records a problem and returns a
// harmless fallback, so a caller can read on through many fields and ask ok() once at the end. A
// fallback is therefore no sign of success.
void FieldReader::fail(const QString& field, const QString& what)
{
    if (ok())
        *problem_ = QCoreApplication::translate("LessonFile", "Feld „%1“: %2").arg(field, what);
}

void FieldReader::wrongType(const QString& field, const char* expected)
{
    // Callers pass the expected text only marked for translation; it is translated here.
    fail(field, QCoreApplication::translate("LessonFile", "erwartet wird %1.").arg(QCoreApplication::translate("LessonFile", expected)));
}

QJsonValue FieldReader::get(const QJsonObject& o, const QString& field, const QString& key)
{
    const auto it = o.constFind(key);
    if (it == o.constEnd()) {
        fail(field, QCoreApplication::translate("LessonFile", "fehlt."));
        // The typed methods refuse an undefined value too, but their complaint comes second and is
        // dropped, so the user reads "fehlt.".
        return QJsonValue(QJsonValue::Undefined);
    }
    return it.value();
}

int FieldReader::integer(const QJsonValue& v, const QString& field, int lo, int hi)
{
    // Anything but a number becomes NaN, which equals nothing, not even its own floor. So 3.0
    // passes, while 2.5 and "3" do not.
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || d != std::floor(d)) {
        wrongType(field, QT_TRANSLATE_NOOP("LessonFile", "eine ganze Zahl"));
        return lo;
    }
    // Both ends are allowed. The range is checked on the double, before the cast: converting 1e12
    // to an int would be undefined.
    if (d < lo || d > hi) {
        fail(field, QCoreApplication::translate("LessonFile", "%1 liegt nicht zwischen %2 und %3.").arg(generalNumberText(d)).arg(lo).arg(hi));
        return lo;
    }
    return static_cast<int>(d);
}

double FieldReader::number(const QJsonValue& v, const QString& field)
{
    // Numbers are expected as text: "0.5" is read, a bare JSON 0.5 is refused.
    const std::optional<double> d = v.isString() ? numberFromText(v.toString()) : std::nullopt;
    if (!d)
        wrongType(field, QT_TRANSLATE_NOOP("LessonFile", "eine endliche Zahl als Text mit Dezimalpunkt, z. B. \"0.5\""));
    return d.value_or(0);
}

long double FieldReader::longNumber(const QJsonValue& v, const QString& field)
{
    // Going through text keeps digits that a JSON number, held as a double, would lose.
    const std::optional<long double> d = v.isString() ? longNumberFromText(v.toString()) : std::nullopt;
    if (!d)
        wrongType(field, QT_TRANSLATE_NOOP("LessonFile", "eine endliche Zahl als Text mit Dezimalpunkt, z. B. \"0.5\""));
    return d.value_or(0);
}

bool FieldReader::boolean(const QJsonValue& v, const QString& field)
{
    if (!v.isBool())
        wrongType(field, QT_TRANSLATE_NOOP("LessonFile", "true oder false"));
    return v.toBool();
}

QString FieldReader::text(const QJsonValue& v, const QString& field)
{
    if (!v.isString())
        wrongType(field, QT_TRANSLATE_NOOP("LessonFile", "ein Text"));
    return v.toString();
}

QJsonObject FieldReader::object(const QJsonValue& v, const QString& field)
{
    if (!v.isObject())
        wrongType(field, QT_TRANSLATE_NOOP("LessonFile", "ein Objekt { … }"));
    return v.toObject();
}

QJsonArray FieldReader::array(const QJsonValue& v, const QString& field, int most)
{
    if (!v.isArray()) {
        wrongType(field, QT_TRANSLATE_NOOP("LessonFile", "eine Liste [ … ]"));
        return {};
    }
    const QJsonArray a = v.toArray();
    if (a.size() > most) {
        fail(field, QCoreApplication::translate("LessonFile", "hat %1 Einträge, höchstens %2 sind möglich.").arg(a.size()).arg(most));
        // An empty list, so that a caller's loop never runs over more entries than allowed.
        return {};
    }
    return a;
}

QString ObjectFields::name(const char* key) const
{
    const QString k = QString::fromLatin1(key);
    // "XMin" in the object "fenster" gives "fenster.XMin"; at the top the path is empty and the
    // key stands alone.
    return path_.isEmpty() ? k : path_ + QLatin1Char('.') + k;
}
