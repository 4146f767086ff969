// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lessonfile.h"

#include "lesson/lessonfields.h"
#include "lesson/ownaccept.h"
#include "scene/skier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cmath>

namespace {

// 17 significant digits bring a double back bit for bit, 21 an x87 long
// double; "." whatever the locale.
template <typename T>
QByteArray exactText(T v, int digits)
{
    // to_chars writes no terminating zero, so the length comes from r.ptr. Sign, 21 digits, point
    // and an exponent such as e-4951 stay under 30 characters, so 64 is enough. The general format
    // drops trailing zeros: 0.5 gives "0.5", while 0.1 at 17 digits gives "0.10000000000000001".
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits);
    return QByteArray(buffer, static_cast<int>(r.ptr - buffer));
}

template <typename T>
std::optional<T> exactValue(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    // 40 characters is more than exactText ever produces, so the cap turns away only texts this
    // program did not write.
    if (bytes.isEmpty() || text.size() > 40)
        return std::nullopt;
    T v{};
    const auto r = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
    // from_chars accepts a valid beginning and stops there, so "0,5" would read as 0 and "12abc"
    // as 12; requiring r.ptr at the end rejects both. The error code catches overflow such as
    // "1e999", and isfinite catches "inf" and "nan", which from_chars does parse.
    if (r.ec != std::errc() || r.ptr != bytes.constData() + bytes.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The number goes into the JSON as a string, so the digits from numberText reach the file
// unchanged instead of being formatted again by the JSON writer.
QJsonValue num(double v)
{
    return QString::fromLatin1(numberText(v));
}

// Only what is needed to read the function again is written. own.function is left out;
// acceptOwnFunction sets it from these four values.
QJsonObject ownObject(const LessonOwnFunction& own)
{
    return QJsonObject{{QStringLiteral("formel"), own.formula},
                       {QStringLiteral("dezimalzeichen"), QString(own.decimalPoint)},
                       {QStringLiteral("von"), num(own.von)},
                       {QStringLiteral("bis"), num(own.bis)}};
}

// One inner array per function, also when it has no points, because the position is the only mark
// of the function: function 1 is element 0, function 3 is element 2.
QJsonArray solutionsArray(const LessonFile& l)
{
    QJsonArray all;
    for (int f = 1; f <= OwnFunctionNumber; ++f) {
        QJsonArray points;
        for (const LessonPoint& p : l.Loesungen[f]) {
            QJsonArray werte;
            for (long double w : p.Werte)
                werte.append(QString::fromLatin1(numberText(w)));
            points.append(QJsonObject{{QStringLiteral("Xo"), QString::fromLatin1(numberText(p.Xo))},
                                      {QStringLiteral("Werte"), werte}});
        }
        all.append(points);
    }
    return all;
}

QJsonArray traceArray(const LessonFile& l)
{
    QJsonArray all;
    for (const AbleitungsPunkt& p : l.trace)
        all.append(QJsonObject{{QStringLiteral("x"), num(p.Stelle)},
                               {QStringLiteral("m"), p.Definiert ? num(p.Ableitung) : QJsonValue()},
                               {QStringLiteral("markiert"), p.Markiert}});
    return all;
}

// Appends, so l must arrive with empty lists, as it does from lessonFromState. The state counts
// from 1 and the vectors from 0: e.Werte[1] becomes p.Werte[0]. Both loops stop at the array limit
// even if a stored count is larger.
void copySolutions(const ProgramState& s, LessonFile& l)
{
    for (int f = 1; f <= OwnFunctionNumber; ++f) {
        for (int i = 1; i <= s.LoesungenAnzahl[f] && i <= MaxLoesungen; ++i) {
            const LoesungsEintrag& e = s.Loesungen[f][i];
            LessonPoint p{e.Xo, {}};
            for (int j = 1; j <= e.Anzahl && j <= MaxWerte; ++j)
                p.Werte.push_back(e.Werte[j]);
            l.Loesungen[f].push_back(std::move(p));
        }
    }
}

}  // namespace

QByteArray numberText(double v)
{
    return exactText(v, 17);
}

QByteArray numberText(long double v)
{
    return exactText(v, 21);
}

std::optional<double> numberFromText(const QString& text)
{
    return exactValue<double>(text);
}

std::optional<long double> longNumberFromText(const QString& text)
{
    return exactValue<long double>(text);
}

LessonFile lessonFromState(const ProgramState& s)
{
    LessonFile l;
    l.Momentanmodus = s.Momentanmodus;
    l.FunktionsNummer = s.FunktionsNummer;
    // The own function is saved whenever the state holds one, whichever function number is
    // selected.
    if (s.Eigene)
        l.own = ownFunctionForFile(*s.Eigene);
    l.Xo = s.Xo, l.X = s.X, l.DeltaX = s.DeltaX;
    l.Gespiegelt = s.Gespiegelt;
    l.SchrittStufe = s.SchrittStufe;
    l.XMin = s.XMin, l.XMax = s.XMax, l.YMin = s.YMin, l.YMax = s.YMax;
    l.Fahrtrichtung = s.Fahrtrichtung, l.TalwedlerGroesse = s.TalwedlerGroesse;
    l.Blickrichtung = figureFacing(s);
    l.LaengeX = s.LaengeX, l.LaengeXo = s.LaengeXo;
    l.TalwedlerSichtbar = s.TalwedlerSichtbar, l.VerlaengerungSichtbar = s.VerlaengerungSichtbar;
    copySolutions(s, l);
    l.Guthaben = s.Guthaben;
    l.ComputerRechnet = s.ComputerRechnet;
    l.RasterX = s.RasterX, l.RasterY = s.RasterY, l.NullLinie = s.NullLinie;
    // AbleitungsAnzahl is the last used index and not a count, hence <=: 0 copies one point, -1
    // copies none.
    for (int k = 0; k <= s.AbleitungsAnzahl && k <= MaxAbleitungsIndex; ++k)
        l.trace.push_back(s.AbleitungsFeld[k]);
    return l;
}

// Switches and whole numbers become plain JSON values, floating-point ones strings through num or
// numberText. QJsonObject sorts its keys, so the order here does not show in the file. Any key or
// value form changed here must be changed in readLessonFields as well.
QByteArray writeLesson(const LessonFile& l)
{
    QJsonObject o{
        {QStringLiteral("format"), LessonFormat},
        {QStringLiteral("programm"), QStringLiteral("Talwedler")},
        {QStringLiteral("lektion"), l.Momentanmodus ? 2 : 1},
        {QStringLiteral("funktion"), l.FunktionsNummer},
        {QStringLiteral("Xo"), num(l.Xo)},
        {QStringLiteral("X"), num(l.X)},
        {QStringLiteral("DeltaX"), num(l.DeltaX)},
        {QStringLiteral("Gespiegelt"), l.Gespiegelt},
        {QStringLiteral("SchrittStufe"), l.SchrittStufe},
        {QStringLiteral("fenster"), QJsonObject{{QStringLiteral("XMin"), num(l.XMin)},
                                                {QStringLiteral("XMax"), num(l.XMax)},
                                                {QStringLiteral("YMin"), num(l.YMin)},
                                                {QStringLiteral("YMax"), num(l.YMax)}}},
        {QStringLiteral("Fahrtrichtung"), num(l.Fahrtrichtung)},
        {QStringLiteral("TalwedlerGroesse"), num(l.TalwedlerGroesse)},
        {QStringLiteral("Blickrichtung"), num(l.Blickrichtung)},
        {QStringLiteral("LaengeX"), l.LaengeX},
        {QStringLiteral("LaengeXo"), l.LaengeXo},
        {QStringLiteral("TalwedlerSichtbar"), l.TalwedlerSichtbar},
        {QStringLiteral("VerlaengerungSichtbar"), l.VerlaengerungSichtbar},
        {QStringLiteral("Loesungen"), solutionsArray(l)},
        {QStringLiteral("Guthaben"), l.Guthaben},
        {QStringLiteral("ComputerRechnet"), l.ComputerRechnet},
        {QStringLiteral("RasterX"), num(l.RasterX)},
        {QStringLiteral("RasterY"), num(l.RasterY)},
        {QStringLiteral("NullLinie"), l.NullLinie},
        {QStringLiteral("ableitung"), traceArray(l)},
    };
    // Without an own function the key is absent, not null.
    if (l.own)
        o.insert(QStringLiteral("eigeneFunktion"), ownObject(*l.own));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

LessonReading readLesson(const QByteArray& bytes)
{
    return readLessonFields(bytes);
}
