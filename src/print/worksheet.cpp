// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/worksheet.h"

#include "draw/surface.h"
#include "document/safewrite.h"
#include "print/worksheettable.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

namespace {

// Page geometry in millimetres, turned into device units by Page.
constexpr double MarginMm = 15;
// Height of a table row, heading included. The 9 point text of the cells is about 3.2 mm high.
constexpr double RowMm = 4.4;

struct Page {
    QPainter& p;
    double perMm;  // device units per millimetre
    QRectF area;   // printable area inside the margins

    double mm(double v) const { return v * perMm; }
};

QFont sheetFont(const Page& pg, double pointSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, int(pg.mm(pointSize * 25.4 / 72.0))));
    f.setBold(bold);
    return f;
}

// Title, lesson and function; returns the y below them.
double paintHeader(Page& pg, const ProgramState& s, bool solutions)
{
    double y = pg.area.top();
    pg.p.setPen(Qt::black);
    pg.p.setFont(sheetFont(pg, 16, true));
    pg.p.drawText(QRectF(pg.area.left(), y, pg.area.width(), pg.mm(8)), Qt::AlignLeft | Qt::AlignVCenter,
                  worksheetTitle(solutions));
    y += pg.mm(9);
    // This font stays set for all header lines below.
    pg.p.setFont(sheetFont(pg, 11));
    pg.p.drawText(QRectF(pg.area.left(), y, pg.area.width(), pg.mm(6)), Qt::AlignLeft | Qt::AlignVCenter,
                  worksheetLesson(s));
    y += pg.mm(6);
    pg.p.drawText(QRectF(pg.area.left(), y, pg.area.width(), pg.mm(6)), Qt::AlignLeft | Qt::AlignVCenter,
                  QCoreApplication::translate("Worksheet", "Funktion: %1").arg(worksheetFormula(s)));
    y += pg.mm(6);
    // The solution sheet has no name line, so its picture starts 7 mm higher and more of the table
    // fits on the first page.
    if (!solutions) {
        pg.p.drawText(QRectF(pg.area.left(), y, pg.area.width(), pg.mm(7)), Qt::AlignLeft | Qt::AlignVCenter,
                      QCoreApplication::translate("Worksheet", "Name: ______________________    Datum: ____________"));
        y += pg.mm(7);
    }
    return y + pg.mm(2);
}

// The program's own picture is left alone.
double paintPicture(Page& pg, const ProgramState& s, double y)
{
    Surface surface;
    const double width = pg.area.width();
    const double height = width * surface.height() / surface.width();
    // Set before drawing, so the picture is drawn with about one pixel per device unit instead of
    // being enlarged afterwards.
    surface.setScale(width / surface.width());
    drawSheetPicture(s, surface);
    pg.p.drawImage(QRectF(pg.area.left(), y, width, height), surface.image());
    return y + height + pg.mm(5);
}

// groups is the most that may stand side by side; paintRows may need fewer. cellWidth is in device
// units.
struct TableShape {
    int columns;  // texts per row
    int groups;   // rows side by side
    double cellWidth;
};

void paintCell(Page& pg, const QRectF& r, const QString& text, bool heading)
{
    // At least one unit wide, so that the border does not fall below a device pixel at low
    // resolutions.
    pg.p.setPen(QPen(Qt::black, std::max(1.0, pg.mm(0.2))));
    pg.p.setBrush(heading ? QColor(0xE6, 0xE6, 0xE6) : QColor(Qt::white));
    pg.p.drawRect(r);
    pg.p.setFont(sheetFont(pg, 9, heading));
    pg.p.drawText(r.adjusted(pg.mm(1), 0, -pg.mm(1), 0), Qt::AlignRight | Qt::AlignVCenter, text);
}

// Rows from first on, in groups side by side, as many as fit below top;
// returns the first row not painted.
std::size_t paintRows(Page& pg, const WorksheetTable& t, const TableShape& shape, std::size_t first, double top)
{
    // One row is taken off for the heading: 100 mm hold 22 rows of 4.4 mm, so 21 of values. The
    // minimum of 1 makes every call advance, which the loop in paintPages needs to end.
    const int fit = std::max(1, int((pg.area.bottom() - top) / pg.mm(RowMm)) - 1);
    // Rows that fit on this page go into evenly filled groups.
    const int remaining = int(t.rows.size() - first);
    // No row at all (lesson 1 with both points together): no table, and no
    // division by zero groups.
    const int groupsUsed = std::max(1, (remaining + fit - 1) / fit);
    // With 25 rows, room for 10 and four groups allowed, three groups are needed and get 9, 9 and
    // 7 rows. With 50 rows five would be needed, so all four are filled with 10 and the last 10
    // rows go to the next page.
    const int rowsPerGroup = groupsUsed > shape.groups ? fit : (remaining + groupsUsed - 1) / groupsUsed;
    // The 3 mm separate neighbouring groups. Four trace groups of 2 × 21 + 3 mm take exactly the
    // 180 mm between the margins of an A4 page.
    const double groupWidth = shape.columns * shape.cellWidth + pg.mm(3);
    std::size_t row = first;
    for (int g = 0; g < shape.groups && row < t.rows.size(); ++g) {
        const double left = pg.area.left() + g * groupWidth;
        for (int c = 0; c < shape.columns; ++c)
            paintCell(pg, QRectF(left + c * shape.cellWidth, top, shape.cellWidth, pg.mm(RowMm)), t.headings[c], true);
        // row runs on across the groups, so the table reads down one group and then continues at
        // the top of the next.
        for (int r = 0; r < rowsPerGroup && row < t.rows.size(); ++r, ++row)
            for (int c = 0; c < shape.columns; ++c)
                paintCell(pg, QRectF(left + c * shape.cellWidth, top + (r + 1) * pg.mm(RowMm), shape.cellWidth,
                                     pg.mm(RowMm)),
                          t.rows[row][c], false);
    }
    return row;
}

void paintPages(QPagedPaintDevice& device, QPainter& painter, const ProgramState& s, bool solutions)
{
    const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const double perMm = device.logicalDpiX() / 25.4;
    Page pg{painter, perMm, QRectF(full).adjusted(MarginMm * perMm, MarginMm * perMm, -MarginMm * perMm, -MarginMm * perMm)};
    painter.fillRect(full, Qt::white);
    double y = paintPicture(pg, s, paintHeader(pg, s, solutions));
    const WorksheetTable t = worksheetTable(s, solutions);
    // The trace table is recognised by its two columns, the secant table has three. A change to
    // the number of headings in worksheetTable therefore changes the layout here.
    const bool trace = t.headings.size() == 2;
    const TableShape shape{int(t.headings.size()), trace ? 4 : 1, trace ? pg.mm(21) : pg.mm(40)};
    std::size_t next = paintRows(pg, t, shape, 0, y);
    // A new page starts only while rows are left, so no empty page follows the table. Without
    // picture and header, these pages give the table the full height.
    while (next < t.rows.size()) {
        device.newPage();
        painter.fillRect(full, Qt::white);
        next = paintRows(pg, t, shape, next, pg.area.top());
    }
}

}  // namespace

void drawSheetPicture(const ProgramState& s, Surface& surface)
{
    // Palette and decimal point come before clearing and drawing, so that the whole picture is
    // made with them.
    surface.setPalette(Palette::Print);
    // Numbers on paper in the sheet's language; the screen keeps its ".".
    surface.setDecimalPoint(QLocale().decimalPoint().at(0));
    surface.clear();
    GeschwindigkeitEinzeichnen(surface, s, true);
}

void paintWorksheet(QPagedPaintDevice& device, const ProgramState& s, bool solutions)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintPages(device, painter, s, solutions);
}

QString worksheetTitle(bool solutions)
{
    return solutions ? QCoreApplication::translate("Worksheet", "Talwedler – Lösungsblatt")
                     : QCoreApplication::translate("Worksheet", "Talwedler – Arbeitsblatt");
}

QPageLayout worksheetPageLayout()
{
    // Zero margins put the painter's origin at the corner of the sheet. The page painters count on
    // this, since they measure from the full page and inset their own margins.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

QString writePagesPdf(const QString& path, const QString& title, const std::function<void(QPagedPaintDevice&)>& paint)
{
    // The writer lives only inside this callback, so its destructor has completed the PDF before
    // control returns to saveSafely.
    return saveSafely(path, [&](QIODevice& file) {
               QPdfWriter writer(&file);
               // Resolution and layout must be set before paint runs, because the page painters
               // read both to compute their measures.
               writer.setResolution(300);
               writer.setPageLayout(worksheetPageLayout());
               writer.setTitle(title);
               writer.setCreator(QStringLiteral("Talwedler"));
               paint(writer);
               return true;
           }, Replaces::NoLesson)
        .text();
}

QString writeWorksheetPdf(const ProgramState& s, bool solutions, const QString& path)
{
    return writePagesPdf(path, worksheetTitle(solutions), [&](QPagedPaintDevice& w) { paintWorksheet(w, s, solutions); });
}
