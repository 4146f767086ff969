// SPDX-License-Identifier: GPL-3.0-or-later
// `talwedler DATEI.talwedler --arbeitsblatt BLATT.pdf [--loesungen]`: the
// worksheet of a lesson file, written with no window and no display.
#pragma once

#include "app/program/options.h"

// Creates its own application object; returns the exit code (0 written,
// 1 with the reason on standard error).
int writeWorksheetFromCommandLine(int argc, char** argv, const StartOptions& options, Language language);

// What every run without a window shares: the offscreen platform unless
// one was asked for (no display is needed), and a failure as the message
// on standard error with exit code 1.
void useNoDisplay();
int failOnCommandLine(const QString& message);
