// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/formulatext.h"

#include <vector>

namespace {

// A decimal comma separates arguments with ";", a point with ",".
QChar separatorFor(QChar point)
{
    return point == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

// Blanks are dropped, so the written line depends on the order of the tokens and not on how the
// formula was spaced.
struct Token {
    enum Kind { Number, Name, Op, Open, Close, Separator } kind;
    QString text;  // a number already written with the new point
};

// A point counts only with a digit right after it, so ".5" starts a number and a lone point does
// not. The caller must pass an i inside s.
bool startsNumber(const QString& s, qsizetype i, QChar point)
{
    return s[i].isDigit() || (s[i] == point && i + 1 < s.size() && s[i + 1].isDigit());
}

// Digits, the point, digits and an exponent such as "e-5".
qsizetype numberEnd(const QString& s, qsizetype i, QChar point)
{
    while (i < s.size() && (s[i].isDigit() || s[i] == point))
        ++i;
    qsizetype j = i;
    // The "e" belongs to the number only if digits follow it, with or without a sign. "2e-5" is
    // taken whole, while "2e-x" ends after the 2 and leaves "e" to be read as a name.
    if (j < s.size() && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
        ++j;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        if (j < s.size() && s[j].isDigit()) {
            while (j < s.size() && s[j].isDigit())
                ++j;
            return j;
        }
    }
    return i;
}

std::vector<Token> tokens(const QString& s, QChar typedPoint, QChar point)
{
    std::vector<Token> out;
    const QChar separator = separatorFor(typedPoint);
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        qsizetype j = i + 1;
        // Whatever no branch below claims stays an Op of one character, so no visible character of
        // the formula is lost.
        Token::Kind kind = Token::Op;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Tested ahead of the fallback so that ".5" becomes one number and not an operator
        // followed by 5.
        if (startsNumber(s, i, typedPoint)) {
            j = numberEnd(s, i, typedPoint);
            kind = Token::Number;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
                ++j;
            kind = Token::Name;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            kind = c == QLatin1Char('(') ? Token::Open : Token::Close;
        } else if (c == separator) {
            kind = Token::Separator;
        } else if (j < s.size() && QStringLiteral("<>=!&|").contains(c) && QStringLiteral("=&|").contains(s[j])) {
            // Pairs such as "<=" or "&&" stay one token, otherwise op() would put spaces between
            // their two characters.
            ++j;
        }
        QString text = s.mid(i, j - i);
        if (kind == Token::Number)
            text.replace(typedPoint, point);
        out.push_back({kind, text});
        // Here j is at least i + 1, which guarantees that the loop ends.
        i = j;
    }
    return out;
}

// The index after the parenthesis that open closes.
std::size_t afterClose(const std::vector<Token>& t, std::size_t open, std::size_t end)
{
    // t[open] must be an Open token. For "(x+(1))*2" the depth runs 1, 1, 1, 2, 2, 1, 0 and the
    // result is 7, the index of "*".
    int depth = 0;
    for (std::size_t i = open; i < end; ++i) {
        depth += t[i].kind == Token::Open ? 1 : t[i].kind == Token::Close ? -1 : 0;
        if (depth == 0)
            return i + 1;
    }
    // Without a matching parenthesis the rest of the range counts as enclosed.
    return end;
}

// The index after the operand that starts at i: a signed number, name,
// call or parenthesis.
std::size_t operandEnd(const std::vector<Token>& t, std::size_t i, std::size_t end)
{
    // Reached when an operator such as "^" is the last token of the range.
    if (i >= end)
        return end;
    // The sign belongs to the operand, so the exponent of "x^-2" is "-2". The recursion also takes
    // several signs in a row.
    if (t[i].kind == Token::Op && (t[i].text == QLatin1String("-") || t[i].text == QLatin1String("+")))
        return operandEnd(t, i + 1, end);
    if (t[i].kind == Token::Open)
        return afterClose(t, i, end);
    if (t[i].kind == Token::Name && i + 1 < end && t[i + 1].kind == Token::Open)
        return afterClose(t, i + 1, end);
    return i + 1;
}

// The exponent raised, when every character has a superscript.
bool superscript(const QString& plain, QString& raised)
{
    // The two strings run in parallel: the character at k in one is raised as the character at k
    // in the other. An addition must go to the same place in both and fit in a single QChar.
    static const QString from = QStringLiteral("0123456789+-()xn");
    static const QString to = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁽⁾ˣⁿ");
    raised.clear();
    for (QChar c : plain) {
        const qsizetype k = from.indexOf(c);
        // raised may hold a partial result at this point, so it counts only when the function
        // returns true.
        if (k < 0)
            return false;
        raised += to[k];
    }
    // An empty exponent, as in "x^" or "x^()", is refused so that power() still writes the "^".
    return !raised.isEmpty();
}

// Writes a range of tokens piece by piece. Arguments and exponents go through write() again as
// ranges of their own, which is why begin and end are passed along: neighbours outside the range
// must not influence the spacing.
class Writer {
public:
    Writer(const std::vector<Token>& t, QChar point) : t_(t), separator_(separatorFor(point)) {}

    QString write(std::size_t begin, std::size_t end) const
    {
        QString out;
        // A piece may use up several tokens, such as a whole call. It returns the next index, and
        // the - 1 makes up for the ++i of the loop.
        for (std::size_t i = begin; i < end; ++i)
            i = piece(i, begin, end, out) - 1;
        return out;
    }

private:
    // Writes the piece at i; returns the index after it.
    std::size_t piece(std::size_t i, std::size_t begin, std::size_t end, QString& out) const
    {
        const Token& k = t_[i];
        switch (k.kind) {
        case Token::Name:
            // Without a parenthesis after it, or under any other name, the word is written as it
            // stands, and the parentheses of a call like sin(x) follow as ordinary tokens.
            if (i + 1 < end && t_[i + 1].kind == Token::Open && (k.text == QLatin1String("sqrt") || k.text == QLatin1String("abs")))
                return call(i, end, out);
            out += k.text == QLatin1String("pi") ? QStringLiteral("π") : k.text;
            return i + 1;
        case Token::Separator:
            // The separator goes with the new point: "max(1;2)" typed with a decimal comma becomes
            // "max(1, 2)" with a decimal point.
            out += separator_ + QLatin1Char(' ');
            return i + 1;
        case Token::Op:
            return op(i, begin, end, out);
        default:
            out += k.text;
            return i + 1;
        }
    }

    // sqrt(a) as √a or √(a + b), abs(a) as |a|.
    std::size_t call(std::size_t i, std::size_t end, QString& out) const
    {
        const std::size_t after = afterClose(t_, i + 1, end);
        // The closing parenthesis is left out of the argument. In "sqrt(x" there is none, after
        // equals end, and x must stay in.
        const std::size_t innerEnd = after > i + 2 && t_[after - 1].kind == Token::Close ? after - 1 : after;
        const QString inner = write(i + 2, innerEnd);
        // The bare root depends on the number of tokens, not on the written text: sqrt(2*x) reads
        // "2x" inside but has three tokens, so it keeps its parentheses.
        if (t_[i].text == QLatin1String("abs"))
            out += QLatin1Char('|') + inner + QLatin1Char('|');
        else if (innerEnd == i + 3 && (t_[i + 2].kind == Token::Number || t_[i + 2].kind == Token::Name))
            out += QStringLiteral("√") + inner;
        else
            out += QStringLiteral("√(") + inner + QLatin1Char(')');
        return after;
    }

    std::size_t op(std::size_t i, std::size_t begin, std::size_t end, QString& out) const
    {
        const QString& o = t_[i].text;
        const bool first = i == begin;
        // The start of a range acts like a preceding operator, which makes a leading minus a sign
        // and avoids reading in front of the first token.
        const Token::Kind before = first ? Token::Op : t_[i - 1].kind;
        if (o == QLatin1String("^"))
            return power(i, end, out);
        if (o == QLatin1String("*")) {
            // A number or π before a name or parenthesis, and ")(" need no sign.
            const Token::Kind after = i + 1 < end ? t_[i + 1].kind : Token::Op;
            // In "2*pi*x" both signs vanish. "2*3" keeps its dot because a number follows, or it
            // would read as 23, and "x*2" becomes "x·2".
            const bool coefficient = before == Token::Number || (before == Token::Name && t_[i - 1].text == QLatin1String("pi"));
            const bool implied = (coefficient && (after == Token::Name || after == Token::Open))
                                 || (before == Token::Close && after == Token::Open);
            out += implied ? QString() : QStringLiteral("·");
        } else if (o == QLatin1String("+") || o == QLatin1String("-")) {
            // A sign sits tight against its operand, as in "2·−x", while the operation gets
            // spaces, as in "3 − x".
            const bool sign = before == Token::Op || before == Token::Open || before == Token::Separator;
            const QString symbol = o == QLatin1String("-") ? QStringLiteral("−") : o;
            out += sign ? symbol : QLatin1Char(' ') + symbol + QLatin1Char(' ');
        } else if (o == QLatin1String("/")) {
            out += o;
        } else {
            out += QLatin1Char(' ') + o + QLatin1Char(' ');
        }
        return i + 1;
    }

    // "^2" raised as ²; "^(x+1)" as ⁽ˣ⁺¹⁾ without its outer parentheses;
    // what superscripts cannot write stays "^(1/3)".
    std::size_t power(std::size_t i, std::size_t end, QString& out) const
    {
        const std::size_t after = operandEnd(t_, i + 1, end);
        std::size_t from = i + 1, to = after;
        // At least two tokens are needed here, so that from and to cannot pass each other.
        if (to > from + 1 && t_[from].kind == Token::Open && afterClose(t_, from, end) == to) {
            ++from;
            --to;
        }
        QString plain, raised;
        // Joined from the raw tokens, since write() would bring in spaces, "·" and "−", which the
        // superscript table does not have.
        for (std::size_t k = from; k < to; ++k)
            plain += t_[k].text;
        // The fallback starts again at i + 1, so it includes the parentheses skipped above.
        // "x^(2*n)" fails on the "*" and becomes "x^(2n)".
        if (superscript(plain, raised))
            out += raised;
        else
            out += QLatin1Char('^') + write(i + 1, after);
        return after;
    }

    // Only a reference: the token vector must outlive the Writer.
    const std::vector<Token>& t_;
    QChar separator_;
};

}  // namespace

QString formulaWithPoint(const QString& typed, QChar typedPoint, QChar point)
{
    if (typedPoint == point)
        return typed;
    const QChar from = separatorFor(typedPoint), to = separatorFor(point);
    QString out = typed;
    // Both characters are exchanged in one pass. With two passes, going from point to comma, the
    // new decimal commas would be taken for separators and turned into ";".
    for (QChar& c : out)
        c = c == typedPoint ? point : c == from ? to : c;
    return out;
}

QString formulaAsMathematics(const QString& typed, QChar typedPoint, QChar point)
{
    // The numbers already carry the new point after this, so the Writer needs point only for the
    // separator.
    const std::vector<Token> t = tokens(typed, typedPoint, point);
    return Writer(t, point).write(0, t.size());
}
