// SPDX-License-Identifier: GPL-3.0-or-later
// The printed worksheet on A4: title, lesson, function, the picture drawn
// at the page's resolution in the print palette, and the value table. The
// student sheet leaves unsolved slopes blank, the solution sheet fills them.
#pragma once

#include "base/state.h"

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class Surface;

// The sheet's title, on the page and in the PDF's properties.
QString worksheetTitle(bool solutions);
// A4 portrait without margins: the sheet keeps its own inside the page.
QPageLayout worksheetPageLayout();
// One A4 PDF page set (300 dpi, title, creator) painted by `paint`, written
// through the safe writer, never over a lesson; the error text, or empty.
QString writePagesPdf(const QString& path, const QString& title, const std::function<void(QPagedPaintDevice&)>& paint);

// The scene as the sheet shows it, drawn anew onto surface: the print
// palette, numbers and the own formula in the sheet's language.
void drawSheetPicture(const ProgramState& s, Surface& surface);
// Paints every page onto the device (a PDF writer or a printer), whose
// page layout must be set (A4 portrait).
void paintWorksheet(QPagedPaintDevice& device, const ProgramState& s, bool solutions);
// Writes the sheet as a PDF through safewrite. Empty on success, otherwise
// the reason.
QString writeWorksheetPdf(const ProgramState& s, bool solutions, const QString& path);
