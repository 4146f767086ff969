// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/safewrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Meant for after a failed open: it tests the folder first, then whether the path itself is a
// folder, and the last text covers whatever remains.
QString placeReason(const QString& path)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).exists())
        return QCoreApplication::translate("SafeWrite", "Den Ordner gibt es nicht");
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("SafeWrite", "Der Name gehört zu einem Ordner");
    return QCoreApplication::translate("SafeWrite", "Keine Schreibberechtigung für diesen Ort");
}

}  // namespace

// "A" and "B" give "A (B)"; an empty system text adds no brackets.
QString withReason(const QString& ours, const QString& system)
{
    return system.isEmpty() ? ours : ours + QStringLiteral(" (") + system + QLatin1Char(')');
}

QString SaveProblem::text() const
{
    switch (step) {
    case Step::None:
        break;
    case Step::Create:
        return withReason(QCoreApplication::translate("SafeWrite", "Die Datei lässt sich dort nicht anlegen"), system);
    case Step::Write:
        return withReason(
            QCoreApplication::translate("SafeWrite", "Die Datei ließ sich nicht schreiben, vielleicht ist der Datenträger voll"),
            system);
    }
    return QString();
}

// The place is known only for a failed Create; every other case falls back to text().
QString SaveProblem::placeText() const
{
    return step == Step::Create && !place.isEmpty() ? withReason(place, system) : text();
}

SaveProblem saveSafely(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {SaveProblem::Step::Create, placeReason(path), file.errorString()};
    if (!write(file)) {
        // The error text is read before cancelWriting, which sets an error of its own. If write
        // returned false without a device error, the system text stays empty.
        SaveProblem p{SaveProblem::Step::Write, QString(),
                      file.error() != QFileDevice::NoError ? file.errorString() : QString()};
        file.cancelWriting();
        return p;
    }
    // Only commit puts the new content at the path. It also fails when an earlier write to the
    // file failed, even if write returned true.
    if (!file.commit())
        return {SaveProblem::Step::Write, QString(), file.errorString()};
    return {};
}
