// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview in a window: the student table (sortable by every
// column), the counts per asked slope, the files left out, the footer
// about unsigned files, and CSV, print and PDF. A double click on a row
// opens that student's lesson to look at.
#pragma once

#include "classtable/classoverview.h"

#include <QDialog>
#include <functional>

class QTableWidget;

class ClassDialog : public QDialog {
public:
    ClassDialog(QWidget* parent, ClassOverview overview, std::function<void(const QString&)> openStudent);

    QTableWidget* table() const { return table_; }
    QTableWidget* slopeTable() const { return slopes_; }

    // Reads a folder with a progress window past 200 ms, which can cancel.
    static ClassOverview readWithProgress(QWidget* parent, const QString& folder);

private:
    void fillTable();
    void fillSlopes();
    // Asks for a file and writes the overview there with write.
    void exportTo(const char* title, const char* filter, const char* name,
                  QString (*write)(const ClassOverview&, const QString&));
    void saveCsv();
    void savePdf();
    void print();

    ClassOverview overview_;
    QTableWidget* table_;
    QTableWidget* slopes_;
};
