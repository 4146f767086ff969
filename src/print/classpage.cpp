// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/classpage.h"

#include "document/safewrite.h"
#include "print/worksheet.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

// Lays the class overview out as one flow of fixed-height lines and table rows, the same on a
// printer and in a PDF. paintClassPage sets the order of the blocks, and PageWriter holds the
// current y, converts millimetres to device units and breaks pages before a line or row that no
// longer fits. writeClassPdf passes paintClassPage as a callback to writePagesPdf.
constexpr double MarginMm = 15, RowMm = 6;

// Writes lines top down and starts a new page when one is full.
class PageWriter {
public:
    // The measures are taken once, so resolution and page layout must be set before this is built.
    // The horizontal resolution serves both axes.
    PageWriter(QPagedPaintDevice& device, QPainter& p) : device_(device), p_(p)
    {
        // 25.4 mm are one inch: at 300 dpi a millimetre is about 11.8 units and the margin about
        // 177.
        perMm_ = device.logicalDpiX() / 25.4;
        const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
        area_ = QRectF(full).adjusted(mm(MarginMm), mm(MarginMm), -mm(MarginMm), -mm(MarginMm));
        y_ = area_.top();
    }

    double mm(double v) const { return v * perMm_; }

    void line(const QString& text, double points, bool bold = false)
    {
        room();
        p_.setFont(font(points, bold));
        p_.drawText(QRectF(area_.left(), y_, area_.width(), mm(RowMm)), Qt::AlignLeft | Qt::AlignVCenter, text);
        y_ += mm(RowMm);
    }

    // Cells of equal share of the width; the first column twice as wide.
    void row(const QStringList& cells, bool heading)
    {
        room();
        // One share more than there are cells, because the first takes two: three cells split the
        // width 2:1:1.
        const double unit = area_.width() / (cells.size() + 1);
        double x = area_.left();
        p_.setFont(font(9, heading));
        for (int i = 0; i < cells.size(); ++i) {
            const double w = i == 0 ? 2 * unit : unit;
            const QRectF r(x, y_, w, mm(RowMm));
            p_.setPen(QPen(Qt::black, std::max(1.0, mm(0.2))));
            p_.setBrush(heading ? QColor(0xE6, 0xE6, 0xE6) : QColor(Qt::white));
            p_.drawRect(r);
            p_.drawText(r.adjusted(mm(1), 0, -mm(1), 0), (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cells.at(i));
            x += w;
        }
        y_ += mm(RowMm);
    }

    // Checks no space itself: the next line or row does, so a gap at the foot of a page starts no
    // empty page.
    void gap() { y_ += mm(RowMm / 2); }

private:
    QFont font(double points, bool bold) const
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Points become millimetres, then device units: 16 points are 5.64 mm, or 66 units at 300
        // dpi after truncation. Qt needs a pixel size above zero.
        f.setPixelSize(std::max(1, int(mm(points * 25.4 / 72.0))));
        f.setBold(bold);
        return f;
    }

    void room()
    {
        // A row ending exactly on the lower margin still fits.
        if (y_ + mm(RowMm) <= area_.bottom())
            return;
        device_.newPage();
        y_ = area_.top();
    }

    QPagedPaintDevice& device_;
    QPainter& p_;
    double perMm_ = 1;
    QRectF area_;
    double y_ = 0;
};
}  // namespace

QString classTitle(const ClassOverview& o)
{
    return o.task ? QCoreApplication::translate("ClassOverview", "Klassenübersicht: %1").arg(o.task->title) : QCoreApplication::translate("ClassOverview", "Klassenübersicht");
}

void paintClassPage(QPagedPaintDevice& device, const ClassOverview& o)
{
    // Ends with this function, so the painter has finished before the caller closes the device.
    QPainter painter(&device);
    PageWriter page(device, painter);
    page.line(classTitle(o), 16, true);
    if (o.task && !o.task->instruction.isEmpty())
        page.line(o.task->instruction, 10);
    page.gap();
    page.row(classHeadings(), true);
    for (const ClassRow& r : o.rows)
        page.row(classRowTexts(r), false);
    page.gap();
    page.row(slopeHeadings(), true);
    for (const SlopeCount& c : o.slopes)
        page.row({c.slope, QString::number(c.found), QString::number(c.firstTry)}, false);
    if (!o.problems.empty()) {
        page.gap();
        page.line(QCoreApplication::translate("ClassOverview", "Nicht gezählt:"), 10, true);
        for (const ClassProblem& p : o.problems)
            page.line(p.file + QStringLiteral(": ") + p.reason, 9);
    }
    page.gap();
    page.line(classFooter(), 9);
}

QString writeClassPdf(const ClassOverview& o, const QString& path)
{
    return writePagesPdf(path, classTitle(o), [&](QPagedPaintDevice& w) { paintClassPage(w, o); });
}
