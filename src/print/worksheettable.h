// SPDX-License-Identifier: GPL-3.0-or-later
// The value table of a worksheet, without any drawing: in lesson 1 the
// secants at this Xo (X, Δx, slope), in lesson 2 the derivative trace
// (x, f'(x)). The student sheet leaves a slope blank unless it was solved.
#pragma once

#include "base/state.h"

#include <QString>
#include <QStringList>
#include <vector>

struct WorksheetTable {
    QStringList headings;
    std::vector<QStringList> rows;  // texts; the slope column may be ""
};

WorksheetTable worksheetTable(const ProgramState& s, bool solutions);
// The function as one line of mathematics in the sheet's language, e.g.
// "f(x) = 0,02 x²", an own one "f(x) = 0,5x² − 2".
QString worksheetFormula(const ProgramState& s);
// "Lektion 1: Durchschnitts-Steigung" or "Lektion 2: Momentan-Steigung".
QString worksheetLesson(const ProgramState& s);
