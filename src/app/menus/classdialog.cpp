// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/classdialog.h"

#include "print/classpage.h"
#include "print/worksheet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Sorts by the number it carries, not by its text.
class NumberItem : public QTableWidgetItem {
public:
    // The number lies under UserRole, beside the text, so the cell can show any wording and still
    // sort by value.
    NumberItem(const QString& text, double key) : QTableWidgetItem(text) { setData(Qt::UserRole, key); }
    // By text "10" would come before "9". An item without a number would count as 0, so a numeric
    // column should hold items of this class throughout.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// Starts without rows and with sorting off; the caller fills it first. The parent owns the table.
QTableWidget* newTable(QWidget* parent, const QStringList& headings)
{
    auto* t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    t->setHorizontalHeaderLabels(headings);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->verticalHeader()->hide();
    return t;
}

// Returns an empty string when the dialog is cancelled, which exportTo takes as nothing to do.
QString chooseFile(QWidget* parent, const QString& title, const QString& filter, const QString& name)
{
    QFileDialog dialog(parent, title, QDir::homePath(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(name);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst() : QString();
}
}  // namespace

// The overview is moved into the dialog, which keeps it so that exports and prints use the very
// data the tables were filled from. The parameter is empty after that, so the body reads
// overview_.
ClassDialog::ClassDialog(QWidget* parent, ClassOverview overview, std::function<void(const QString&)> openStudent)
    : QDialog(parent), overview_(std::move(overview))
{
    setWindowTitle(classTitle(overview_));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(classTitle(overview_), this));
    table_ = newTable(this, classHeadings());
    table_->setAccessibleName(QCoreApplication::translate("ClassDialog", "Schülerinnen und Schüler"));
    slopes_ = newTable(this, slopeHeadings());
    slopes_->setAccessibleName(QCoreApplication::translate("ClassDialog", "Gefragte Steigungen"));
    fillTable();
    fillSlopes();
    layout->addWidget(table_, 1);
    layout->addWidget(slopes_);
    QStringList problems;
    for (const ClassProblem& p : overview_.problems)
        problems << p.file + QStringLiteral(": ") + p.reason;
    // An aborted read is listed with the problem files, so that partial counts are not taken for
    // the whole class.
    if (overview_.cancelled)
        problems << QCoreApplication::translate("ClassDialog", "Das Lesen wurde abgebrochen; nicht alle Dateien sind gezählt.");
    auto* left = new QLabel(problems.isEmpty() ? QString() : QCoreApplication::translate("ClassDialog", "Nicht gezählt:") + QLatin1Char('\n') + problems.join(QLatin1Char('\n')), this);
    left->setWordWrap(true);
    layout->addWidget(left);
    auto* footer = new QLabel(classFooter(), this);
    footer->setWordWrap(true);
    layout->addWidget(footer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Buttons with ActionRole leave the dialog open, so several exports can follow one another.
    // Close has the reject role and ends it through rejected().
    connect(buttons->addButton(QCoreApplication::translate("ClassDialog", "Als CSV …"), QDialogButtonBox::ActionRole), &QPushButton::clicked, this, [this] { saveCsv(); });
    connect(buttons->addButton(QCoreApplication::translate("ClassDialog", "Drucken …"), QDialogButtonBox::ActionRole), &QPushButton::clicked, this, [this] { print(); });
    connect(buttons->addButton(QCoreApplication::translate("ClassDialog", "Als PDF …"), QDialogButtonBox::ActionRole), &QPushButton::clicked, this, [this] { savePdf(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The path comes from the clicked row's first cell, not from overview_.rows[row]: once the
    // table is sorted, a row's number no longer matches the index there. The callback may be
    // empty, and a double click then does nothing.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this, openStudent](int row, int) {
        if (openStudent)
            openStudent(table_->item(row, 0)->data(Qt::UserRole).toString());
    });
    resize(760, 680);
}

void ClassDialog::fillTable()
{
    table_->setRowCount(static_cast<int>(overview_.rows.size()));
    for (int i = 0; i < table_->rowCount(); ++i) {
        const ClassRow& r = overview_.rows[static_cast<std::size_t>(i)];
        const QStringList texts = classRowTexts(r);
        auto* name = new QTableWidgetItem(texts[0]);
        // In this column UserRole holds the file's path, not a sort key; the plain item still
        // sorts by the name shown.
        name->setData(Qt::UserRole, r.path);
        table_->setItem(i, 0, name);
        table_->setItem(i, 1, new NumberItem(texts[1], r.found));
        table_->setItem(i, 2, new NumberItem(texts[2], r.firstTry));
        // Yes and no become 1 and 0, so the column groups the same way in any language.
        table_->setItem(i, 3, new NumberItem(texts[3], r.takeOver ? 1 : 0));
        // Sorted by the moment of saving, as a written date need not sort in order of time.
        table_->setItem(i, 4, new NumberItem(texts[4], static_cast<double>(r.saved.toSecsSinceEpoch())));
    }
    // Turned on only after filling. With sorting active, setItem could move the row at once, and
    // its remaining cells would land in another student's row.
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
}

// Sorting stays off here, so the slopes keep the order they have in the overview.
void ClassDialog::fillSlopes()
{
    slopes_->setRowCount(static_cast<int>(overview_.slopes.size()));
    for (int i = 0; i < slopes_->rowCount(); ++i) {
        const SlopeCount& c = overview_.slopes[static_cast<std::size_t>(i)];
        slopes_->setItem(i, 0, new QTableWidgetItem(c.slope));
        slopes_->setItem(i, 1, new NumberItem(QString::number(c.found), c.found));
        slopes_->setItem(i, 2, new NumberItem(QString::number(c.firstTry), c.firstTry));
    }
    // A task asks a handful of slopes: all of them in view without
    // scrolling; the students' table takes the rest of the height.
    constexpr int ShownSlopes = 10;
    const int rows = std::min(slopes_->rowCount(), ShownSlopes);
    // Header, frame above and below, then the rows shown. A header of 25, a frame of 1 and four
    // rows of 30 make 25 + 2 + 120 = 147. With twelve slopes the first ten set the height and the
    // others are reached by scrolling.
    int height = slopes_->horizontalHeader()->sizeHint().height() + 2 * slopes_->frameWidth();
    for (int i = 0; i < rows; ++i)
        height += slopes_->rowHeight(i);
    slopes_->setFixedHeight(height);
}

// Shared by the file exports: `write` gets the overview and the chosen path and returns an error
// text, empty on success. The three strings arrive untranslated and are looked up here.
void ClassDialog::exportTo(const char* title, const char* filter, const char* name,
                           QString (*write)(const ClassOverview&, const QString&))
{
    const QString path = chooseFile(this, QCoreApplication::translate("ClassDialog", title),
                                    QCoreApplication::translate("ClassDialog", filter),
                                    QCoreApplication::translate("ClassDialog", name));
    // Cancelling gives an empty error as well, so it ends as quietly as a successful write.
    const QString error = path.isEmpty() ? QString() : write(overview_, path);
    if (!error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Talwedler"), error);
}

void ClassDialog::saveCsv()
{
    // QT_TRANSLATE_NOOP hands the literal on unchanged and just marks it for the translation
    // tools, because exportTo's own translate calls have no literal to find.
    exportTo(QT_TRANSLATE_NOOP("ClassDialog", "Als CSV"), QT_TRANSLATE_NOOP("ClassDialog", "CSV-Dateien (*.csv)"),
             QT_TRANSLATE_NOOP("ClassDialog", "Klasse.csv"), writeClassCsv);
}

void ClassDialog::savePdf()
{
    exportTo(QT_TRANSLATE_NOOP("ClassDialog", "Als PDF"), QT_TRANSLATE_NOOP("ClassDialog", "PDF-Dateien (*.pdf)"),
             QT_TRANSLATE_NOOP("ClassDialog", "Klasse.pdf"), writeClassPdf);
}

void ClassDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the print dialog opens, so the dialog starts from this page layout and the user
    // can still change it.
    printer.setPageLayout(worksheetPageLayout());
    printer.setDocName(classTitle(overview_));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        paintClassPage(printer, overview_);
}

ClassOverview ClassDialog::readWithProgress(QWidget* parent, const QString& folder)
{
    // Listed before reading, so the bar knows its full length from the start.
    const QStringList files = lessonFilesIn(folder);
    QProgressDialog progress(QCoreApplication::translate("ClassDialog", "Schülerdateien werden gelesen …"), QCoreApplication::translate("ClassDialog", "Abbrechen"), 0, static_cast<int>(files.size()), parent);
    progress.setWindowModality(Qt::WindowModal);
    // Short reads finish without the bar flashing up: it appears only when the work is expected to
    // take longer than 200 ms.
    progress.setMinimumDuration(200);
    return readClass(files, [&progress](int done, int) {
        progress.setValue(done);
        // The reading runs in this same thread, so without this call a click on cancel would not
        // get through. It comes before the test below, which can then see such a click in the same
        // round.
        QCoreApplication::processEvents();
        // False asks readClass to stop.
        return !progress.wasCanceled();
    });
}
