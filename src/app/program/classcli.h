// SPDX-License-Identifier: GPL-3.0-or-later
// `talwedler --klasse ORDNER --csv TABELLE.csv` (and/or `--pdf`): the class
// overview written with no window and no display.
#pragma once

#include "app/program/options.h"

// Creates its own application object; returns the exit code (0 written,
// 1 with the reason on standard error). Files left out are listed on
// standard error too, but do not fail the run.
int writeClassFromCommandLine(int argc, char** argv, const StartOptions& options, Language language);
