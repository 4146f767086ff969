// SPDX-License-Identifier: GPL-3.0-or-later
// The printed worksheet on A4: title, lesson, function, the picture drawn
// at the page's resolution in the print palette, and the value table. The
// student sheet leaves unsolved slopes blank, the solution sheet fills them.
#pragma once

#include "base/state.h"

#include <QString>

class QPagedPaintDevice;

// Paints every page onto the device (a PDF writer or a printer), whose
// page layout must be set (A4 portrait).
void paintWorksheet(QPagedPaintDevice& device, const ProgramState& s, bool solutions);
// Writes the sheet as a PDF through a temporary file. Empty on success,
// otherwise the German reason.
QString writeWorksheetPdf(const ProgramState& s, bool solutions, const QString& path);
