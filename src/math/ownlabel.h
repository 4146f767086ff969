// SPDX-License-Identifier: GPL-3.0-or-later
// The formula label of the own function, drawn like the built-in labels:
// exponents raised onto the line above where their shape allows.
#pragma once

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
