// SPDX-License-Identifier: GPL-3.0-or-later
// The own function read from its texts, with what is wrong in words.
#pragma once

#include "math/ownfunction.h"

#include <QLocale>
#include <QString>
#include <memory>

struct OwnFunctionReading {
    std::shared_ptr<const OwnFunction> function;
    OwnProblem problem;  // when function is empty
    QString message;     // the problem in the application's language
};

// parseOwnFunction, and its problem as a sentence with a hint.
OwnFunctionReading readOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                   const QLocale& locale = QLocale());
