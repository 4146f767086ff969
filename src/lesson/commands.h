// SPDX-License-Identifier: GPL-3.0-or-later
// Button and keyboard commands.
#pragma once

struct Session;

void OnKeydown(Session& c);
// The command of one of the six command keys (vk::...), logged in
// ListBoxTaste as the key handler logs it; other keys do nothing.
void runKeyCommand(Session& c, int key);
void EditSteigungClick(Session& c);
void ButRechtsClick(Session& c);
void ButLinksClick(Session& c);
void ButPunkteAuseinanderClick(Session& c);
void ButPunkteZusammenClick(Session& c);
void ButZoomenClick(Session& c);
void ButZurueckZoomenClick(Session& c);
void ButTalwedlerClick(Session& c);
void ButVerlaengerungClick(Session& c);
void ButZentrierenClick(Session& c);
void ButRundenClick(Session& c);
void ButAusgangspositionClick(Session& c);
