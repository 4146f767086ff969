// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/safewrite.h"

#include "base/nativepath.h"
#include "document/atomicfile.h"
#include "document/filekind.h"
#include "document/lessonfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <unistd.h>

namespace {

// Why nothing can be created in path's folder, where the folder says so.
QString folderReason(const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // A folder that does not exist is told apart first, because access() would fail for it as well
    // and the user would be told of a missing permission.
    if (fileKind(folder) == FileKind::Missing)
        return QCoreApplication::translate("SafeWrite", "Den Ordner „%1“ gibt es nicht.").arg(folder);
    if (::access(nativePath(folder).constData(), W_OK) != 0) {
        if (errno == EROFS)
            return QCoreApplication::translate("SafeWrite", "Der Ordner „%1“ liegt auf einem schreibgeschützten Datenträger: dort lässt sich nichts speichern.").arg(folder);
        return QCoreApplication::translate("SafeWrite", "In den Ordner „%1“ darfst du nicht schreiben: dir fehlt dort die Schreibberechtigung. Wähle einen anderen Ordner.").arg(folder);
    }
    // Empty when the folder exists and is writable; text() then builds its general message from
    // the file's name and the system's words.
    return QString();
}

// The system's words, unless they are Qt's empty "unknown error".
QString telling(const QString& system)
{
    // A QFile that has met no error returns exactly this empty phrase, in whatever language Qt is
    // running, so no wording has to be spelled out here.
    return system == QFile().errorString() ? QString() : system;
}

QString withReason(const QString& ours, const QString& system)
{
    return system.isEmpty() ? ours : ours + QStringLiteral(" (") + system + QLatin1Char(')');
}

bool holdsLesson(const QString& path)
{
    // Only a regular file is read, so a pipe of that name cannot stall the save. The read stops
    // one byte past the limit, which keeps a huge picture out of memory. What does not parse as a
    // JSON object counts as no lesson, while a lesson damaged in its other fields is still
    // recognised by "programm".
    QFile file;
    if (openRegularFile(file, path) != FileKind::Regular)
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(MaxLessonFileBytes + 1));
    return doc.isObject() && doc.object().value(QStringLiteral("programm")).toString() == QLatin1String("Talwedler");
}

}  // namespace

QString SaveProblem::text() const
{
    switch (step) {
    case Step::None:
        break;
    case Step::Create:
        return place.isEmpty() ? withReason(QCoreApplication::translate("SafeWrite", "Die Datei „%1“ lässt sich dort nicht anlegen").arg(name), telling(system)) : place;
    case Step::Write:
        return withReason(QCoreApplication::translate("SafeWrite", "Die Datei „%1“ ließ sich nicht ganz schreiben, vielleicht ist der Datenträger voll").arg(name), telling(system));
    }
    return QString();
}

QString lessonInTheWay(const QString& path, const QString& source)
{
    // The source is compared as a file, not by content, so it stays protected even when it no
    // longer reads as a lesson.
    if ((!source.isEmpty() && sameFile(path, source)) || holdsLesson(path))
        return QCoreApplication::translate("SafeWrite", "„%1“ ist eine Talwedler-Lektion; ein Arbeitsblatt oder Bild ersetzt keine Lektion. Wähle einen anderen Namen.")
            .arg(QFileInfo(path).fileName());
    return QString();
}

SaveProblem saveSafely(const QString& path, const std::function<bool(QIODevice&)>& write, Replaces replaces)
{
    // Starts out as a failed Create with the name filled in, so the early returns below report a
    // problem without further ado; success is the empty SaveProblem at the end.
    SaveProblem p{SaveProblem::Step::Create, QString(), QString(), QFileInfo(path).fileName()};
    const FileKind kind = fileKind(path);
    // Unknown is let through: open() then decides, and supplies the system's words if it fails.
    if (kind != FileKind::Missing && kind != FileKind::Regular && kind != FileKind::Unknown) {
        p.place = QCoreApplication::translate("SafeWrite", "„%1“ ist %2, keine gewöhnliche Datei; Talwedler ersetzt so etwas nicht. Wähle einen anderen Namen.")
                      .arg(p.name, fileKindText(kind));
        return p;
    }
    // No source is passed, so only the content at path is checked. A caller that knows its lesson
    // file has to ask lessonInTheWay itself.
    if (replaces == Replaces::NoLesson) {
        p.place = lessonInTheWay(path);
        if (!p.place.isEmpty())
            return p;
    }
    AtomicFile file(path);
    if (!file.open()) {
        p.place = folderReason(path);
        p.system = file.errorString();
        return p;
    }
    // The file could be created, so a failure from here on is one of writing and place stays
    // empty.
    p.step = SaveProblem::Step::Write;
    if (!write(file.device())) {
        p.system = file.errorString();
        file.cancel();
        return p;
    }
    // A write that returned true is not yet a saved file: commit() can still fail, and that is
    // reported as the same step.
    if (!file.commit()) {
        p.system = file.errorString();
        return p;
    }
    return {};
}
