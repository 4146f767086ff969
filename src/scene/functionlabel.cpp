// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/functionlabel.h"

#include <algorithm>

#include <QCoreApplication>

#include "draw/surface.h"
#include "math/formulatext.h"
#include "math/functions.h"
#include "math/ownfunction.h"
#include "texts/owntexts.h"

namespace {

bool isNumberChar(QChar c)
{
    // Comma and point both count, so "1,5" and "1.5" are each taken whole as an exponent.
    return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.');
}

// Length of the raisable exponent starting at i (just after '^'), 0 if none.
qsizetype exponentLength(const QString& t, qsizetype i)
{
    const qsizetype n = t.size();
    // A "^" at the very end has nothing to raise.
    if (i >= n)
        return 0;
    qsizetype j = i;
    if (t[j] == QLatin1Char('(')) {
        while (++j < n && t[j] != QLatin1Char(')')) {
            if (t[j] == QLatin1Char('('))
                return 0;
        }
        // The length includes both parentheses, so "(n+1)" gives 5. An unclosed or empty pair
        // gives 0.
        return j < n && j > i + 1 ? j - i + 1 : 0;
    }
    // A minus sign is accepted only before a digit: "-2" gives 2, while "-x" gives 0 because the
    // name branch needs j still at i.
    if (t[j] == QLatin1Char('-'))
        ++j;
    if (j < n && t[j].isDigit()) {
        // The number ends at the first other character, so of "2x" only the "2" is raised.
        while (j < n && isNumberChar(t[j]))
            ++j;
        return j - i;
    }
    if (j == i && j < n && t[j].isLetter()) {
        while (j < n && t[j].isLetterOrNumber())
            ++j;
        // A function call is no simple exponent.
        return j < n && t[j] == QLatin1Char('(') ? 0 : j - i;
    }
    return 0;
}

void append(std::vector<LabelPiece>& pieces, const QString& text, bool raised)
{
    if (text.isEmpty())
        return;
    // Text at the same height joins the last piece, so the pieces alternate between line and
    // raised.
    if (!pieces.empty() && pieces.back().raised == raised)
        pieces.back().text += text;
    else
        pieces.push_back({text, raised});
}

}  // namespace

std::vector<LabelPiece> splitExponents(const QString& formula)
{
    std::vector<LabelPiece> pieces;
    QString line;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        // A length of 0 covers ordinary characters and a "^" whose exponent cannot be raised; both
        // stay in the line's text.
        const qsizetype len = formula[i] == QLatin1Char('^') ? exponentLength(formula, i + 1) : 0;
        if (len == 0) {
            line += formula[i];
            continue;
        }
        append(pieces, line, false);
        line.clear();
        QString e = formula.mid(i + 1, len);
        // Only an exponent accepted as a complete pair can start with a parenthesis, so cutting
        // one character at each end removes exactly that pair.
        if (e.startsWith(QLatin1Char('(')))
            e = e.mid(1, e.size() - 2);
        append(pieces, e, true);
        // Stops on the exponent's last character; the loop's ++i then steps past it. In
        // "x^(n+1)-2" the "^" is at 1 and the length is 5, so i becomes 6 and reading goes on at
        // the "-".
        i += len;
    }
    // The text after the last exponent; an empty formula ends with no pieces at all.
    append(pieces, line, false);
    return pieces;
}

void drawOwnLabel(Surface& z, const QString& formula, int x, int y, int Modus)
{
    // Three pixels higher than the built-in heading: the raised exponents
    // reach up to y - 38, and the own label's texts never touch.
    z.textxy(x, y - (Modus == 1 ? 38 : 35), Modus, owntext::labelHeading());
    const QString start = QStringLiteral("f(x) = ");
    // Only mode 1 raises exponents; in other modes the formula is written in one piece with its
    // "^" signs.
    if (Modus != 1) {
        z.textxy(x, y, Modus, start + formula);
        return;
    }
    z.textxy(x, y, 1, start);
    // Each piece starts where the one before ended, measured in the current font. If the start is
    // 40 wide and "x" is 8, a label at 300 puts "x" at 340 and its exponent at 348.
    int cx = x + z.textWidth(start);
    for (const LabelPiece& p : splitExponents(formula)) {
        z.textxy(cx, p.raised ? y - 18 : y, 1, p.text);
        cx += z.textWidth(p.text);
    }
}

int ownLabelWidth(Surface& z, const QString& formula)
{
    // Adds up the same pieces as drawOwnLabel in mode 1, so the two must change together. Raised
    // "^" signs and stripped parentheses take no width.
    int w = z.textWidth(QStringLiteral("f(x) = "));
    for (const LabelPiece& p : splitExponents(formula))
        w += z.textWidth(p.text);
    // A short formula can be narrower than the heading, which then sets the width.
    return std::max(w, z.textWidth(owntext::labelHeading()));
}

QString ownLabelFitting(Surface& z, const QString& formula, int maxWidth)
{
    if (ownLabelWidth(z, formula) <= maxWidth)
        return formula;
    const QString more = QStringLiteral("…");
    // Drops one character at a time and measures anew, since a cut can change what is raised:
    // "x^(n+1)" cut inside its parentheses keeps "^(" on the line.
    for (qsizetype n = formula.size() - 1; n > 0; --n) {
        const QString t = formula.left(n) + more;
        if (ownLabelWidth(z, t) <= maxWidth)
            return t;
    }
    // Returned even if it does not fit: no cut can make the label narrower than its heading.
    return more;
}

namespace {

// The five functions' formulas, each in three forms: the picture's label,
// its exponents placed over the formula line by blanks (trailing blanks
// included); one line with superscripts, as on the worksheet; and spoken,
// "hoch" for the exponents a screen reader cannot see above the line.
struct FormulaTexts {
    // Not marked for translation; its blanks are matched to the label, so a changed label may need
    // them changed too.
    const char* exponents;
    const char* label;
    const char* line;
    const char* spoken;
};

// Entry 0 is a filler so that the function's number is the index. The NOOP macros only mark the
// texts; the lookup happens at each use and needs the same context, "Functions".
constexpr FormulaTexts Formulas[6] = {
    {"", "", "", ""},
    {"                   2        ", QT_TRANSLATE_NOOP("Functions", "f(x) = 0,02 x          "),
     QT_TRANSLATE_NOOP("Functions", "f(x) = 0,02 x²"), QT_TRANSLATE_NOOP("Functions", "f(x) = 0,02 x hoch 2")},
    {"                    3             2         ",
     QT_TRANSLATE_NOOP("Functions", "f(x) = - 0,2 x  + 0,585 x  + 0,5"),
     QT_TRANSLATE_NOOP("Functions", "f(x) = - 0,2 x³ + 0,585 x² + 0,5"),
     QT_TRANSLATE_NOOP("Functions", "f(x) = -0,2 x hoch 3 + 0,585 x hoch 2 + 0,5")},
    {"                 5    3", QT_TRANSLATE_NOOP("Functions", "f(x) = 0,6 x  - x  "),
     QT_TRANSLATE_NOOP("Functions", "f(x) = 0,6 x⁵ - x³"), QT_TRANSLATE_NOOP("Functions", "f(x) = 0,6 x hoch 5 - x hoch 3")},
    {"            3", QT_TRANSLATE_NOOP("Functions", "f(x) = x   "), QT_TRANSLATE_NOOP("Functions", "f(x) = x³"),
     QT_TRANSLATE_NOOP("Functions", "f(x) = x hoch 3")},
    {"            2                                      ",
     QT_TRANSLATE_NOOP("Functions", "f(x) = x  - 4,3 x - 0,1 * |x - 2| + 1.6"),
     QT_TRANSLATE_NOOP("Functions", "f(x) = x² - 4,3 x - 0,1 * |x - 2| + 1,6"),
     QT_TRANSLATE_NOOP("Functions", "f(x) = x hoch 2 - 4,3 x - 0,1 mal Betrag von (x - 2) + 1,6")},
};

bool builtIn(int Nummer)
{
    // Guards each access to Formulas, so its bounds must follow the table's size.
    return Nummer >= 1 && Nummer <= 5;
}

}  // namespace

QString formulaLine(int Nummer)
{
    return builtIn(Nummer) ? QCoreApplication::translate("Functions", Formulas[Nummer].line) : QString();
}

QString formulaSpoken(int Nummer)
{
    return builtIn(Nummer) ? QCoreApplication::translate("Functions", Formulas[Nummer].spoken) : QString();
}

QString ownLabelFormula(const ProgramState& s, const Surface& z)
{
    const OwnFunction* own = SlopeFunction::of(s).typed();
    // Empty for a built-in function, and for an own one that holds no formula.
    if (!own || !own->formula)
        return QString();
    const Formula& f = *own->formula;
    return z.palette() == Palette::Print ? formulaWithPoint(f.text(), f.decimalPoint(), z.decimalPoint()) : f.text();
}

void Funktionsbeschriftung(Surface& z, const ProgramState& s, int x, int y, int Modus)
{
    const SlopeFunction fn = SlopeFunction::of(s);
    if (fn.typed()) {
        drawOwnLabel(z, ownLabelFormula(s, z), x, y, Modus);
        return;
    }
    // Numbers outside 1..5 are turned away by the overload called here.
    Funktionsbeschriftung(z, fn.builtInNumber(), x, y, Modus);
}

void Funktionsbeschriftung(Surface& z, int Nummer, int x, int y, int Modus)
{
    if (!builtIn(Nummer))
        return;
    z.textxy(x, y - 35, Modus, QCoreApplication::translate("Functions", "Verlauf der Skipiste :"));
    // Starts in the same column as the formula, so the leading blanks alone put the exponents in
    // place.
    z.textxy(x, y - 18, Modus, QString::fromLatin1(Formulas[Nummer].exponents));
    z.textxy(x, y, Modus, QCoreApplication::translate("Functions", Formulas[Nummer].label));
}
