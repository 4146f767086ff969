// SPDX-License-Identifier: GPL-3.0-or-later
// The formula labels of the functions: heading, exponent line and formula
// line; the built-in functions' formulas in every form the program shows. The own function's exponents are raised onto the line above where
// their shape allows, like the built-in labels.
#pragma once

#include "base/state.h"

#include <QString>
#include <vector>

class Surface;

struct LabelPiece {
    QString text;
    bool raised = false;
};

// "0,5*x^2 - 1" -> "0,5*x", raised "2", " - 1". An exponent is raised when
// it is a number, a name or one pair of parentheses without inner ones (then
// shown without them); any other "^" stays on the line.
std::vector<LabelPiece> splitExponents(const QString& formula);

// Heading, exponent line and formula line; mode as Surface::textxy.
void drawOwnLabel(Surface& z, const QString& formula, int x, int y, int Modus);
// Height of the own label above its formula line's bottom row, and the
// width of the label for formula, both in the surface's current font.
inline constexpr int OwnLabelHeight = 58;
int ownLabelWidth(Surface& z, const QString& formula);
// The own formula of the label: as typed on screen; on paper with the
// numbers in the sheet's decimal point.
QString ownLabelFormula(const ProgramState& s, const Surface& z);
// formula, cut at the end with "…" when its label would be wider than maxWidth.
QString ownLabelFitting(Surface& z, const QString& formula, int maxWidth);
// Built-in function Nummer's formula in one line ("f(x) = 0,02 x²") and as
// read aloud ("f(x) = 0,02 x hoch 2"); "" for numbers outside 1..5.
QString formulaLine(int Nummer);
QString formulaSpoken(int Nummer);
// Heading, exponent line and formula line of function Nummer; nothing for
// numbers outside 1..5.
void Funktionsbeschriftung(Surface& z, int Nummer, int x, int y, int Modus);
// The same for the current function, the own one included.
void Funktionsbeschriftung(Surface& z, const ProgramState& s, int x, int y, int Modus);
