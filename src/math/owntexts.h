// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the teacher's own function in one place, in the language
// of the program: the messages of the formula check, of the points where f
// or f' is not defined, and the label shown in the picture.
#pragma once

#include <QString>

class QTranslator;

namespace owntext {

// While alive, the texts come from texts (nullptr: German) instead of the
// application's; for the command line, read before the application exists.
class TextsForCommandLine {
public:
    explicit TextsForCommandLine(const QTranslator* texts);
    ~TextsForCommandLine();
    TextsForCommandLine(const TextsForCommandLine&) = delete;
    TextsForCommandLine& operator=(const TextsForCommandLine&) = delete;

private:
    bool wasActive_;
    const QTranslator* previous_;
};

enum class RangeField { Von, Bis };

QString emptyFormula();
QString formulaTooLong(int maxLength);
QString invalidCharacter(QChar c, int position);
// What muparser found wrong, by its error code; token may be empty.
QString parseError(int code, const QString& token, int position);
QString noValueInRange();
QString noUsablePoint();
QString badRangeNumber(RangeField field);
QString emptyRange();
// The allowed widths of the range, and where its ends may lie, as number texts.
QString rangeWidthLimits(const QString& narrowest, const QString& widest);
QString rangeBoundLimits(const QString& lowest, const QString& highest);

// A move, zoom or centring would put a point where f or f' has no value.
QString pointUndefined();
QString labelHeading();
// "^" of a formula, spoken by a screen reader.
QString spokenPower();

// A step refused because its secant would span a place without value.
QString secantAcrossGap();

}  // namespace owntext
