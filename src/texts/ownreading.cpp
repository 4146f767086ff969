// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/ownreading.h"

#include "texts/owntexts.h"

OwnFunctionReading readOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                   const QLocale& locale)
{
    OwnFunctionParse parsed = parseOwnFunction(formula, von, bis, locale);
    // The function is moved out of parsed, which is not used for it again; the message stays empty
    // unless a problem was found.
    OwnFunctionReading r{std::move(parsed.function), parsed.problem, {}};
    // No translator is passed, so the sentence comes from the application's own ones.
    if (r.problem)
        r.message = owntext::message(r.problem);
    return r;
}
