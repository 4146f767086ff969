// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with a typed own function, as data: the kind of problem, its
// place and the text it is about. owntexts turns it into a sentence in the
// program's language; nothing else needs to know the parser's error codes.
#pragma once

#include <QString>

enum class RangeField { Von, Bis };

struct OwnProblem {
    enum class Kind {
        None,
        // The formula as a whole.
        Empty,
        TooLong,
        // A character the reader refuses before parsing.
        InvalidCharacter,   // character: the code point
        Superscript,        // token: the plain digit ("2" for "²")
        EqualsSign,
        DoubleStar,
        WrongDecimalSeparator,  // token: the separator typed
        // What the parser found.
        NumberTooLarge,             // token: the number
        BrokenExponent,             // token: the number up to its missing exponent ("2e")
        FunctionWithoutParenthesis, // token: the function's name
        UnknownName,                // token: the name
        UnknownCharacter,           // token: the character
        UnexpectedOperator,         // token: the operator
        UnexpectedEnd,
        UnexpectedSeparator,
        MissingOperator,            // token: what follows without one
        UnexpectedParenthesis,
        MissingParenthesis,         // token: the formula closed, or empty
        UnexpectedFunction,         // token: the function
        TooManyArguments,           // token: the function
        TooFewArguments,            // token: the function
        Unreadable,
        // The range and what the function does there.
        BadRangeNumber,             // field
        RangeDecimalSeparator,      // field, token: the separator typed
        EmptyRange,
        RangeTooWide,
        RangeTooNarrow,
        RangeEndsTooFar,
        NoValueInRange,
        NoUsablePoint,
    };

    Kind kind = Kind::None;
    int position = 0;  // 1-based character position; 0: none
    QString token;
    char32_t character = 0;
    RangeField field = RangeField::Von;

    explicit operator bool() const { return kind != Kind::None; }
};
