// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/taskdialog.h"

#include "document/taskpart.h"
#include "math/numbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

// Turns a lesson into a task by asking for title, instruction, permissions and the list of values
// to be asked. askedText and askedFromText convert that list to and from one line separated by
// semicolons. askTaskSettings fills the field with defaults and repeats the dialog until the
// entries hold or the user cancels.
std::optional<std::vector<long double>> askedFromText(const QString& text)
{
    std::vector<long double> asked;
    // Empty parts are skipped, so a semicolon at the end does no harm: "1; 2;" gives 1 and 2.
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const std::optional<double> v = readNumber(part.trimmed());
        // One unreadable or repeated number rejects the whole list: "1; 2; 1" gives no value, not
        // a shortened list.
        if (!v || std::find(asked.begin(), asked.end(), *v) != asked.end())
            return std::nullopt;
        asked.push_back(*v);
    }
    // An empty field is rejected here, since it passes the loop without an error.
    if (asked.empty() || asked.size() > MaxAskedSlopes)
        return std::nullopt;
    return asked;
}

// The space after the semicolon is for reading only; askedFromText trims it away again.
QString askedText(const std::vector<long double>& asked)
{
    QStringList parts;
    for (long double v : asked)
        parts << generalNumberText(static_cast<double>(v));
    return parts.join(QStringLiteral("; "));
}

std::optional<TaskSettings> askTaskSettings(QWidget* parent, const ProgramState& s)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("TaskDialog", "Als Aufgabe speichern"));
    auto* form = new QFormLayout(&dialog);
    auto* title = new QLineEdit(&dialog);
    auto* instruction = new QPlainTextEdit(&dialog);
    auto* asked = new QLineEdit(askedText(defaultAsked(s)), &dialog);
    auto* takeOver = new QCheckBox(QCoreApplication::translate("TaskDialog", "„Computer rechnet“ erlaubt"), &dialog);
    auto* hidden = new QCheckBox(QCoreApplication::translate("TaskDialog", "Liste mit „m gerechnet“ verbergen"), &dialog);
    takeOver->setChecked(true);
    form->addRow(QCoreApplication::translate("TaskDialog", "Titel:"), title);
    form->addRow(QCoreApplication::translate("TaskDialog", "Anweisung:"), instruction);
    form->addRow(s.Momentanmodus ? QCoreApplication::translate("TaskDialog", "Gefragte Stellen x (mit ; getrennt):") : QCoreApplication::translate("TaskDialog", "Gefragte Δx bei Xo (mit ; getrennt):"), asked);
    form->addRow(takeOver);
    form->addRow(hidden);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The same dialog is run again after a warning, so everything typed so far is kept for
    // correction.
    while (dialog.exec() == QDialog::Accepted) {
        const auto values = askedFromText(asked->text());
        // Zero is a valid place x in Momentanmodus but no valid Δx: "1; 0" passes there and is
        // refused otherwise. `values` is tested first because it may hold nothing.
        const bool zeroWidth = values && !s.Momentanmodus && std::find(values->begin(), values->end(), 0) != values->end();
        // The title is trimmed before the test, so one made of spaces counts as missing. The
        // instruction may stay empty.
        if (values && !zeroWidth && !title->text().trimmed().isEmpty())
            return TaskSettings{title->text().trimmed(), instruction->toPlainText().trimmed(), *values, takeOver->isChecked(),
                                hidden->isChecked()};
        QMessageBox::warning(&dialog, QStringLiteral("Talwedler"),
                             QCoreApplication::translate("TaskDialog", "Die Aufgabe braucht einen Titel und eine Liste verschiedener Zahlen (höchstens 50, Δx nicht 0), z. B. 1; 0,5; 0,1."));
    }
    // Reached only when the dialog was cancelled or closed.
    return std::nullopt;
}
