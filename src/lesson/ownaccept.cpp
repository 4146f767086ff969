// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/ownaccept.h"

#include "math/ownfunction.h"
#include "math/owntexts.h"
#include "navigation/ownview.h"

#include <QLocale>

namespace {

// A locale that reads numbers with this decimal point and no grouping.
QLocale localeFor(QChar decimalPoint)
{
    QLocale l = decimalPoint == QLatin1Char(',') ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    return l;
}

// The range as typed in the formula's own number style.
QString boundText(double v, QChar decimalPoint)
{
    return QString::fromLatin1(numberText(v)).replace(QLatin1Char('.'), decimalPoint);
}

}  // namespace

QString acceptOwnFunction(LessonOwnFunction& own, bool momentan)
{
    const OwnFunctionReading r = readOwnFunction(own.formula, boundText(own.von, own.decimalPoint),
                                                 boundText(own.bis, own.decimalPoint), localeFor(own.decimalPoint));
    if (!r.function)
        return r.message;
    if (!ownView(*r.function, momentan))
        return owntext::noUsablePoint();
    own.function = r.function;
    return QString();
}

LessonOwnFunction ownFunctionForFile(const OwnFunction& fn)
{
    LessonOwnFunction own;
    own.formula = fn.formula->text();
    own.decimalPoint = QLocale().decimalPoint().at(0);
    own.von = fn.from;
    own.bis = fn.to;
    return own;
}
