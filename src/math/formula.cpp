// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/formula.h"

#include "math/owntexts.h"

#include <muParser.h>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double E = 2.71828182845904523536;

double log10Of(double v) { return std::log10(v); }

}  // namespace

struct Formula::Parser {
    mu::Parser parser;
    mutable double x = 0;
};

Formula::Formula(QString text) : text_(std::move(text)), parser_(std::make_unique<Parser>()) {}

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

// Only printable ASCII reaches the parser, so its byte positions are the
// character positions of the text.
QString firstBadCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return owntext::invalidCharacter(c, static_cast<int>(i) + 1);
    }
    return QString();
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
}

}  // namespace

FormulaReading FormulaReading::read(const QString& typed, QChar decimalPoint)
{
    FormulaReading r;
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        r.message = owntext::emptyFormula();
        return r;
    }
    if (text.size() > MaxFormulaLength) {
        r.message = owntext::formulaTooLong(MaxFormulaLength);
        return r;
    }
    r.message = firstBadCharacter(text);
    if (!r.message.isEmpty())
        return r;

    std::shared_ptr<Formula> f(new Formula(text));
    try {
        configure(f->parser_->parser, &f->parser_->x, decimalPoint);
        f->parser_->parser.SetExpr(text.toStdString());
        f->parser_->parser.Eval();  // parses now, so errors show here
        // muparser takes "a, b" as a list and keeps b: in English "0,5*x"
        // would silently become 5*x.
        if (f->parser_->parser.GetNumResults() > 1) {
            const char separator = decimalPoint == QLatin1Char(',') ? ';' : ',';
            r.message = owntext::parseError(mu::ecUNEXPECTED_ARG_SEP, QString(),
                                            topLevelSeparator(text, separator));
            return r;
        }
    } catch (const mu::Parser::exception_type& e) {
        // Positions count from 0 in muparser; missing text sits at the end.
        const int pos = std::clamp(e.GetPos(), 0, static_cast<int>(text.size()));
        r.message = owntext::parseError(static_cast<int>(e.GetCode()),
                                        QString::fromStdString(e.GetToken()), pos + 1);
        return r;
    }
    r.formula = std::move(f);
    return r;
}
