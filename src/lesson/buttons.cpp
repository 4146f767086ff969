// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/buttons.h"

#include "lesson/check.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/lessonstart.h"

// Pairs each button with its handler and with the kind of attempt a click counts as. The kind
// steers the spoken answer in announce: a Move that changes nothing is reported as refused, a
// Check brings the verdict, and Other stays silent if nothing changed. A new button therefore
// needs the right kind as well as its handler.
std::span<const ButtonCommand> buttonCommands()
{
    // Static storage is needed here: the returned span only points at the table, which must
    // outlive the call.
    static constexpr ButtonCommand table[] = {
        {Control::ButPunkteZusammen, ButPunkteZusammenClick, Attempt::Move},
        {Control::ButPunkteAuseinander, ButPunkteAuseinanderClick, Attempt::Move},
        {Control::ButRechts, ButRechtsClick, Attempt::Move},
        {Control::ButLinks, ButLinksClick, Attempt::Move},
        {Control::ButZoomen, ButZoomenClick, Attempt::Move},
        {Control::ButZurueckzoomen, ButZurueckZoomenClick, Attempt::Move},
        {Control::ButTalwedler, ButTalwedlerClick, Attempt::Other},
        {Control::ButVerlaengerung, ButVerlaengerungClick, Attempt::Other},
        {Control::ButAusgangsposition, ButAusgangspositionClick, Attempt::Other},
        {Control::ButZentrieren, ButZentrierenClick, Attempt::Other},
        {Control::ButRunden, ButRundenClick, Attempt::Other},
        {Control::ButSpiegeln, ButSpiegelnClick, Attempt::Other},
        {Control::ButSteigungPruefen, ButSteigungPruefenClick, Attempt::Check},
        {Control::ButFunktionWaehlen, ButFunktionAuswaehlenClick, Attempt::Other},
        {Control::ButFahren, ButFahrenClick, Attempt::Other},
        {Control::ButStart1, ButStart1Click, Attempt::Other},
        {Control::ButStart2, ButStart2Click, Attempt::Other},
        {Control::ButOK, ButFuClick, Attempt::Other},
        {Control::ButAbbrechen, ButAbbrechenClick, Attempt::Other},
        {Control::ButHilfe, ButHilfeClick, Attempt::Other},
        {Control::ButHilfeZurueck, ButHilfeZurueckClick, Attempt::Other},
    };
    return table;
}
