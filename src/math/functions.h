// SPDX-License-Identifier: GPL-3.0-or-later
// The slope functions: the five built-in ones and the teacher's own, one
// kind of thing the lesson runs on. The one place that knows where f and
// f' have values, how they are scaled and how close an answer must come.
#pragma once

#include "base/state.h"

#include <QString>

struct OwnFunction;

// One slope function, asked the same questions whichever it is: f and f'
// (exact for the built-in ones, numeric for a typed one), where they have
// values, its scale, its formula and the tolerance of an answer.
class SlopeFunction {
public:
    // The function the state's lesson runs on; none before one is chosen,
    // and none for the own function's radio without a formula.
    static SlopeFunction of(const ProgramState& s);
    // The function of the picture on the screen (shownFunction): the one
    // above, but while a radio button chose another without OK, the one
    // still shown.
    static SlopeFunction shown(const ProgramState& s);

    // A function to run a lesson on.
    bool exists() const { return builtIn_ != 0 || typed_ != nullptr; }
    // Curve 1 (f) or 2 (f') at x; 0 without a function, NaN where a typed
    // function or its derivative has no value.
    long double value(int Kurve, long double x) const;
    // f has a value at x; the built-in functions have one everywhere.
    bool hasValueAt(long double x) const;
    // Both f and f' have values at x, and at x as the picture shows it.
    bool usableAt(long double x) const;
    // f has a value everywhere between a and b; height is the view's.
    bool definedBetween(long double a, long double b, double height) const;
    // No pole or gap of f between a and b, whose values fa and fb are known.
    bool joins(double a, double fa, double b, double fb, double height) const;

    // Its view has a scale of its own on each axis, fitted to its range and
    // values: the picture then keeps its texts apart and inside the frame,
    // labels its ticks compactly and tilts the skier by the drawn slope.
    bool scaledPerAxis() const { return typed_ != nullptr; }
    // The design's number of a built-in function (its label, its first
    // view, its axis titles); 0 for a typed one.
    int builtInNumber() const { return builtIn_; }
    // A typed function's formula and range (its label, first view, shape);
    // null for the built-in ones.
    const OwnFunction* typed() const { return typed_; }
    // The typed formula's text; empty for the built-in ones.
    QString formulaText() const;

    // A typed answer counts as the slope: within 1E-4, strictly, for the
    // built-in ones; a typed function's slopes can be large (tan near its
    // pole), so 4 significant digits or 1E-4, whichever is looser.
    bool accepts(long double answer, long double slope) const;

private:
    static SlopeFunction numbered(int number, const ProgramState& s);

    int builtIn_ = 0;
    const OwnFunction* typed_ = nullptr;
};

// The design's names for the present function's questions.
// Curve 1 (f) or 2 (f') of the current function at x. NaN where the own
// function or its derivative has no value.
long double Zuweisung(const ProgramState& s, int Kurve, long double x);
bool hasValueAt(const ProgramState& s, long double x);
bool usableAt(const ProgramState& s, long double x);
// f has a value everywhere between a and b, so a secant from a to b means
// something.
bool secantDefined(const ProgramState& s, long double a, long double b);
bool Stetig(const ProgramState& s, double a, double fa, double b, double fb, double height);
// Why xo and x cannot be the triangle's points: one without value or
// slope, or f without value between them; Keiner when they can.
SchrittHinweisArt pointsTrouble(const ProgramState& s, double xo, double x);
// The typed formula of the present function, empty for the built-in ones.
QString ownFormula(const ProgramState& s);
