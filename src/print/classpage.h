// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview on paper, printed or as a PDF, on the worksheet's A4
// page: the task, the student table, the counts per slope, the files left
// out, and the footer about unsigned files.
#pragma once

#include "classtable/classoverview.h"

class QPagedPaintDevice;

// The device's page layout must be set (worksheetPageLayout).
void paintClassPage(QPagedPaintDevice& device, const ClassOverview& o);
// Through safewrite. Empty on success, otherwise the reason.
QString writeClassPdf(const ClassOverview& o, const QString& path);
QString classTitle(const ClassOverview& o);
