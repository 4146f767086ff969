// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule that accepts a teacher's own function, asked by the function
// panel, the command line, lesson files and anything else that brings a
// formula: it must be readable, its range good, and it must have a usable
// start point (f and f' defined) in that range.
#pragma once

#include "texts/ownreading.h"

#include <QLocale>

// A function only when accepted; otherwise the problem, and its message in
// the application's language.
OwnFunctionReading acceptOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                     const QLocale& locale = QLocale());
