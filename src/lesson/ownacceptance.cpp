// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/ownacceptance.h"

#include "texts/owntexts.h"
#include "navigation/ownview.h"

OwnFunctionReading acceptOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                     const QLocale& locale)
{
    OwnFunctionReading r = readOwnFunction(formula, von, bis, locale);
    // Both lessons find a start point exactly when one with the points
    // together exists, so this answers for either.
    if (r.function && !ownView(*r.function, true)) {
        r.function.reset();
        r.problem.kind = OwnProblem::Kind::NoUsablePoint;
        r.message = owntext::message(r.problem);
    }
    return r;
}
