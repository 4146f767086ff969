// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/formula.h"


#include <muParser.h>

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double E = 2.71828182845904523536;

double log10Of(double v) { return std::log10(v); }
// The cube root for negative numbers too, where x^(1/3) has no value.
double cbrtOf(double v) { return std::cbrt(v); }

}  // namespace

struct Formula::Parser {
    mu::Parser parser;
    mutable double x = 0;
};

Formula::Formula(QString text, QChar point) : text_(std::move(text)), point_(point), parser_(std::make_unique<Parser>()) {}

Formula::~Formula() = default;

double Formula::value(double x) const
{
    parser_->x = x;
    try {
        return parser_->parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        return std::nan("");
    }
}

namespace {

using Kind = OwnProblem::Kind;

OwnProblem makeProblem(Kind kind, int position = 0, QString token = QString())
{
    OwnProblem p;
    p.kind = kind;
    p.position = position;
    p.token = std::move(token);
    return p;
}

// ¹ ² ³ and the superscript digits of Unicode; '\0' for anything else.
char superscriptDigit(char32_t c)
{
    switch (c) {
    case 0xB9: return '1';
    case 0xB2: return '2';
    case 0xB3: return '3';
    case 0x2070: return '0';
    default: return c >= 0x2074 && c <= 0x2079 ? static_cast<char>('4' + (c - 0x2074)) : '\0';
    }
}

// What no formula may hold, found before the parser sees the text. Only
// printable ASCII passes, so the parser's byte positions are character
// positions afterwards.
OwnProblem firstBadCharacter(const QString& text, char decimalPoint)
{
    const QList<uint> points = text.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        const int position = static_cast<int>(i) + 1;
        if (const char digit = superscriptDigit(c)) {
            OwnProblem p = makeProblem(Kind::Superscript, position, QString(QLatin1Char(digit)));
            p.character = c;
            return p;
        }
        if (c < 0x20 || c > 0x7E) {
            OwnProblem p = makeProblem(Kind::InvalidCharacter, position);
            p.character = c;
            return p;
        }
        // "x=1" would be an assignment to the parser.
        if (c == '=')
            return makeProblem(Kind::EqualsSign, position);
        if (c == '*' && i + 1 < points.size() && points[i + 1] == '*')
            return makeProblem(Kind::DoubleStar, position);
        if (decimalPoint == ',' && c == '.')
            return makeProblem(Kind::WrongDecimalSeparator, position, QStringLiteral("."));
    }
    return {};
}

// Position (from 1) of the first argument separator outside brackets.
int topLevelSeparator(const QString& text, char separator)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth <= 0 && c == QLatin1Char(separator))
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(text.size());
}

// A separator between two digits was meant as a decimal comma.
OwnProblem separatorProblem(const QString& text, char separator)
{
    const int at = topLevelSeparator(text, separator);
    const auto digitAt = [&](int i) { return i >= 0 && i < text.size() && text.at(i).isDigit(); };
    if (separator == ',' && digitAt(at - 2) && digitAt(at))
        return makeProblem(Kind::WrongDecimalSeparator, at, QStringLiteral(","));
    return makeProblem(Kind::UnexpectedSeparator, at);
}

// The name muparser stumbled over: it passes the whole rest of the text.
QString leadingName(const QString& token)
{
    qsizetype n = 1;
    while (n < token.size() && (token[n].isLetterOrNumber() || token[n] == QLatin1Char('_')))
        ++n;
    return token.left(n);
}

// A number the parser could not take: one beyond the range of a double.
bool numberTooLarge(const QString& token, char decimalPoint, QString& number)
{
    qsizetype n = 0;
    while (n < token.size() && (token[n].isDigit() || token[n] == QLatin1Char(decimalPoint)))
        ++n;
    if (n < token.size() && (token[n] == QLatin1Char('e') || token[n] == QLatin1Char('E'))) {
        qsizetype m = n + 1;
        if (m < token.size() && (token[m] == QLatin1Char('+') || token[m] == QLatin1Char('-')))
            ++m;
        while (m < token.size() && token[m].isDigit())
            ++m;
        n = m;
    }
    number = token.left(n);
    QByteArray plain = number.toLatin1();
    plain.replace(decimalPoint, '.');
    if (plain.isEmpty() || !std::isdigit(static_cast<unsigned char>(plain.at(0))))
        return false;
    return !std::isfinite(std::strtod(plain.constData(), nullptr));
}

// A number whose "e" starts a power of ten without one: "2e*x", "3e", "2e+".
// The parser then stumbles over the number; the teacher most likely meant
// Euler's number.
bool brokenExponent(const QString& token, char decimalPoint, QString& number)
{
    qsizetype n = 0;
    while (n < token.size() && (token[n].isDigit() || token[n] == QLatin1Char(decimalPoint)))
        ++n;
    const bool hasDigit = std::any_of(token.cbegin(), token.cbegin() + n, [](QChar c) { return c.isDigit(); });
    if (!hasDigit || n >= token.size() || (token[n] != QLatin1Char('e') && token[n] != QLatin1Char('E')))
        return false;
    qsizetype m = n + 1;
    if (m < token.size() && (token[m] == QLatin1Char('+') || token[m] == QLatin1Char('-')))
        ++m;
    if (m < token.size() && token[m].isDigit())
        return false;
    number = token.left(m);
    return true;
}

void configure(mu::Parser& p, double* x, QChar decimalPoint)
{
    const char dec = decimalPoint == QLatin1Char(',') ? ',' : '.';
    p.SetDecSep(dec);
    p.SetArgSep(dec == ',' ? ';' : ',');
    p.SetThousandsSep(0);
    p.DefineVar("x", x);
    p.DefineConst("pi", Pi);
    p.DefineConst("e", E);
    // In school "log" and "lg" are the common logarithm; ln is the natural one.
    p.DefineFun("log", log10Of);
    p.DefineFun("lg", log10Of);
    p.DefineFun("cbrt", cbrtOf);
}

}  // namespace

namespace {

// The parser's verdict on a text it refused, as our own kind of problem.
OwnProblem parserProblem(const mu::Parser& parser, const mu::Parser::exception_type& e,
                         const QString& text, char decimalPoint)
{
    const int length = static_cast<int>(text.size());
    // Positions count from 0 in muparser; missing text sits past the end.
    const int position = std::clamp(e.GetPos(), 0, std::max(0, length - 1)) + 1;
    const QString token = QString::fromStdString(e.GetToken());
    switch (e.GetCode()) {
    case mu::ecUNEXPECTED_OPERATOR:
        return makeProblem(Kind::UnexpectedOperator, position, token);
    case mu::ecUNASSIGNABLE_TOKEN: {
        QString number;
        if (numberTooLarge(token, decimalPoint, number))
            return makeProblem(Kind::NumberTooLarge, position, number);
        // The parser's token may stop short of the exponent ("0" of "0,5E"): read the text.
        if (brokenExponent(text.mid(position - 1), decimalPoint, number))
            return makeProblem(Kind::BrokenExponent, position, number);
        if (token.isEmpty() || !token[0].isLetter())
            return makeProblem(Kind::UnknownCharacter, position, token.left(1));
        const QString name = leadingName(token);
        const auto& functions = parser.GetFunDef();
        const auto isFunction = [&](const QString& n) { return functions.count(n.toStdString()) > 0; };
        // "sin x" and "sinx" both mean sin(x).
        if (isFunction(name))
            return makeProblem(Kind::FunctionWithoutParenthesis, position, name);
        if (name.endsWith(QLatin1Char('x')) && isFunction(name.chopped(1)))
            return makeProblem(Kind::FunctionWithoutParenthesis, position, name.chopped(1));
        return makeProblem(Kind::UnknownName, position, name);
    }
    case mu::ecUNEXPECTED_EOF:
        return makeProblem(Kind::UnexpectedEnd);
    case mu::ecUNEXPECTED_ARG_SEP:
        return makeProblem(Kind::UnexpectedSeparator, position);
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
        return makeProblem(Kind::MissingOperator, position, token);
    case mu::ecUNEXPECTED_PARENS:
        return makeProblem(Kind::UnexpectedParenthesis, position);
    case mu::ecMISSING_PARENS: {
        // Short formulas get the closed form as the hint.
        const int open = static_cast<int>(text.count(QLatin1Char('('))) - static_cast<int>(text.count(QLatin1Char(')')));
        const QString closed = text + QString(std::max(open, 1), QLatin1Char(')'));
        return makeProblem(Kind::MissingParenthesis, 0, closed.size() <= 40 ? closed : QString());
    }
    case mu::ecUNEXPECTED_FUN:
        return makeProblem(Kind::UnexpectedFunction, position, token);
    case mu::ecTOO_MANY_PARAMS:
        return makeProblem(Kind::TooManyArguments, position, token);
    case mu::ecTOO_FEW_PARAMS:
        return makeProblem(Kind::TooFewArguments, position, token);
    default:
        return makeProblem(Kind::Unreadable, position);
    }
}

}  // namespace

FormulaReading FormulaReading::read(const QString& typed, QChar decimalPoint)
{
    FormulaReading r;
    const char dec = decimalPoint == QLatin1Char(',') ? ',' : '.';
    const QString text = typed.trimmed();
    if (text.isEmpty())
        r.problem = makeProblem(Kind::Empty);
    else if (text.toUcs4().size() > MaxFormulaLength)
        r.problem = makeProblem(Kind::TooLong);
    else
        r.problem = firstBadCharacter(text, dec);
    if (!r.problem) {
        std::shared_ptr<Formula> f(new Formula(text, QLatin1Char(dec)));
        mu::Parser& parser = f->parser_->parser;
        try {
            configure(parser, &f->parser_->x, decimalPoint);
            parser.SetExpr(text.toStdString());
            parser.Eval();  // parses now, so errors show here
            // muparser takes "a, b" as a list and keeps b: in English "0,5*x"
            // would silently become 5*x.
            if (parser.GetNumResults() > 1)
                r.problem = separatorProblem(text, dec == ',' ? ';' : ',');
        } catch (const mu::Parser::exception_type& e) {
            r.problem = parserProblem(parser, e, text, dec);
        }
        if (!r.problem)
            r.formula = std::move(f);
    }
    return r;
}
