// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own function: a typed formula and the x range of its first
// view. The program state holds it shared and read-only.
#pragma once

#include "math/formula.h"

#include <QLocale>
#include <QString>
#include <memory>

struct OwnFunction {
    std::shared_ptr<const Formula> formula;
    double from = -5;
    double to = 5;
    // False while von and bis are both empty: the first view then follows
    // the curve's shape within -ShapeSearchReach..ShapeSearchReach.
    bool rangeGiven = false;

    // f(x); NaN wherever the formula has no finite value or one beyond
    // MaxOwnValue, which no picture can show.
    double f(double x) const;
    // f'(x) computed numerically; NaN where it has no value.
    long double slope(double x) const;
    // Both f and f' have values: a place for the skier's points.
    bool usableAt(double x) const;
};

inline constexpr double MaxOwnValue = 1e100;
// Wider ranges leave the step widths of the zoom levels behind; narrower
// ones leave too few steps of the finest zoom level. The ends lie within
// the widest width of 0.
inline constexpr double MaxRangeWidth = 1e6;
inline constexpr double MinRangeWidth = 1e-2;
inline constexpr double ShapeSearchReach = 10;
// Evenly spaced places across a range where its values are looked at: to
// accept a range and to fit the first view's height.
inline constexpr int RangeSamples = 600;

// The formula takes a cube root as ^(1/3), which has no value for
// negative numbers, and so leaves half the range or more without curve:
// then cbrt is worth naming.
bool cubeRootLeavesHalfEmpty(const OwnFunction& fn);

struct OwnFunctionParse {
    std::shared_ptr<const OwnFunction> function;
    OwnProblem problem;  // when function is empty
};

// Reads formula and the optional range texts ("" means -5..5) in the
// locale's number format, and checks that f has a value somewhere there.
// Whether a start point exists is decided on top of this, by
// acceptOwnFunction (navigation/ownview.h), the one rule for all;
// readOwnFunction (texts/ownreading.h) adds the problem in words.
OwnFunctionParse parseOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                 const QLocale& locale = QLocale());
