// SPDX-License-Identifier: GPL-3.0-or-later
// Button and keyboard commands.
#pragma once

struct Core;

void OnKeydown(Core& c);
void EditSteigungClick(Core& c);
void ButRechtsClick(Core& c);
void ButLinksClick(Core& c);
void ButPunkteAuseinanderClick(Core& c);
void ButPunkteZusammenClick(Core& c);
void ButZoomenClick(Core& c);
void ButZurueckZoomenClick(Core& c);
void ButTalwedlerClick(Core& c);
void ButVerlaengerungClick(Core& c);
void ButZentrierenClick(Core& c);
void ButRundenClick(Core& c);
void ButAusgangspositionClick(Core& c);
