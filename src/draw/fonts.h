// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the program's fonts from Debian's font packages at start-up.
// A missing font file is skipped quietly; Qt then falls back to a default.
#pragma once

#include <QString>

// Loads Tahoma (regular and bold) and the bold display faces. Needs a
// QGuiApplication. Safe to call more than once.
void loadFonts();

// Family names to ask for; they name a loaded face or a harmless fallback.
QString windowFontFamily();   // "Tahoma"
QString titleFontFamily();    // stands in for "Tekton Pro"
QString titleExtFontFamily(); // stands in for "Tekton Pro Ext"
