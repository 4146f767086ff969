// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/lessonio.h"

#include "document/filekind.h"
#include "document/safewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

// Saves a program state as a lesson file and reads such a file back into a checked lesson, with a
// message when a step is refused. Saving builds all the bytes before saveSafely gets them. Reading
// checks the file's kind, then its size, then its content, and the first refusal ends it with no
// lesson set. The early messages name the file themselves; a refusal by readLesson gets the name
// through lessonNotOpened.
QString lessonNotOpened(const QString& path, const QString& why)
{
    return QCoreApplication::translate("LessonFile", "Die Lektion „%1“ lässt sich nicht öffnen. %2").arg(QFileInfo(path).fileName(), why);
}

QString saveLessonFile(const ProgramState& s, const QString& path)
{
    const QByteArray bytes = writeLesson(lessonFromState(s));
    // A short write counts as a failure, so a file cut off halfway is not reported as saved.
    return saveSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }).text();
}

LessonReading readLessonFile(const QString& path)
{
    LessonReading r;
    const QString name = QFileInfo(path).fileName();
    QFile file;
    const FileKind kind = openRegularFile(file, path);
    if (kind == FileKind::Missing) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ gibt es nicht.").arg(name);
        return r;
    }
    // Unknown is left out here because it has a message of its own below.
    if (kind != FileKind::Regular && kind != FileKind::Unknown) {
        r.message = QCoreApplication::translate("LessonFile", "„%1“ ist %2, keine Lektion: Talwedler öffnet Lektionen nur aus gewöhnlichen Dateien.")
                        .arg(name, fileKindText(kind));
        return r;
    }
    if (kind == FileKind::Unknown) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ lässt sich nicht lesen: dir fehlt die Leseberechtigung, oder sie ist nicht erreichbar.").arg(name);
        return r;
    }
    // One byte past the limit tells a file that is too large, whatever its
    // size claims.
    const QByteArray bytes = file.read(MaxLessonFileBytes + 1);
    // 1048576 bytes still pass, 1048577 are refused.
    if (bytes.size() > MaxLessonFileBytes) {
        r.message = QCoreApplication::translate("LessonFile", "Die Datei „%1“ ist größer als 1 MB; eine Lektion ist viel kleiner.").arg(name);
        return r;
    }
    r = readLesson(bytes);
    if (!r.lesson)
        r.message = lessonNotOpened(path, r.message);
    return r;
}
