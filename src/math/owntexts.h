// SPDX-License-Identifier: GPL-3.0-or-later
// Every German text of the teacher's own function in one place: the
// messages of the formula check, of the points where f or f' is not defined,
// and the label shown in the picture.
#pragma once

#include <QString>

namespace owntext {

QString emptyFormula();
QString formulaTooLong(int maxLength);
QString invalidCharacter(QChar c, int position);
// What muparser found wrong, by its error code; token may be empty.
QString parseError(int code, const QString& token, int position);
QString noValueInRange();
QString noUsablePoint();
QString badRangeNumber(const QString& which);
QString emptyRange();
QString rangeTooWide();
QString rangeTooNarrow();

// A move, zoom or centring would put a point where f or f' has no value.
QString pointUndefined();
QString labelHeading();
// "^" of a formula, spoken by a screen reader.
QString spokenPower();

}  // namespace owntext
