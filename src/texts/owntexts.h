// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the teacher's own function in one place, in the language
// of the program: the messages of the formula check, of the points where f
// or f' is not defined, and the label shown in the picture.
#pragma once

#include "math/ownproblem.h"

#include <QString>

class QTranslator;

namespace owntext {

using RangeField = ::RangeField;

// Each message comes from texts when given (the command line, read before
// the application exists), else from the application's translators.
QString emptyFormula(const QTranslator* texts = nullptr);
QString formulaTooLong(int maxLength, const QTranslator* texts = nullptr);
QString noValueInRange(const QTranslator* texts = nullptr);
QString noUsablePoint(const QTranslator* texts = nullptr);
QString badRangeNumber(RangeField field, const QTranslator* texts = nullptr);
QString emptyRange(const QTranslator* texts = nullptr);
// The allowed widths of the range, and where its ends may lie.
QString rangeWidthLimits(const QTranslator* texts = nullptr);
QString rangeBoundLimits(const QTranslator* texts = nullptr);

// A move, zoom or centring would put a point where f or f' has no value.
QString pointUndefined();
QString labelHeading();
// "^" of a formula, spoken by a screen reader.
QString spokenPower();

// A step refused because its secant would span a place without value.
QString secantAcrossGap();
// The same two notes, short, for a picture with no room for the long ones.
QString secantAcrossGapShort();
QString pointUndefinedShort();
// ^(1/3) leaves half the range empty: cbrt(x) is the cube root for all x.
QString cubeRootOffer();
// The sentence for a problem of a typed formula or range, with a hint at
// what to type instead where there is one.
QString message(const OwnProblem& problem, const QTranslator* texts = nullptr);
// A character as a message shows it: by name (tab, line break), by its code
// for the invisible ones, quoted with its code for the others.
QString characterName(char32_t c, const QTranslator* texts = nullptr);

}  // namespace owntext
