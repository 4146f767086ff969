// SPDX-License-Identifier: GPL-3.0-or-later
// Button and keyboard commands.
#pragma once

struct Core;

void OnKeydown(Core& c);
// The command of one of the six command keys (vk::...), logged in
// ListBoxTaste as the key handler logs it; other keys do nothing.
void runKeyCommand(Core& c, int key);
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
