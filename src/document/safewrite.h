// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program writes (lessons, worksheets, pictures) goes
// through an AtomicFile, under the exact bytes of its name: the file at the
// path is replaced only once all of it was written, and a failed save
// leaves the old file, or none, as it was.
// Only a regular file or a new name is written: a folder, pipe, device or
// socket of that name is never replaced. One set of messages says why a
// save failed, naming the file or folder.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

struct SaveProblem {
    enum class Step { None, Create, Write };
    Step step = Step::None;
    QString place;   // Create: why no file can go there, where that is known
    QString system;  // the system's own words
    QString name;    // the file's name

    explicit operator bool() const { return step != Step::None; }
    // Empty without a problem; otherwise the place's reason where one is
    // known ("Den Ordner „…“ gibt es nicht."), else "Die Datei lässt sich
    // dort nicht anlegen" or "… vielleicht ist der Datenträger voll", with
    // the system's words in brackets when they say more than "unknown".
    QString text() const;
};

// What a save may replace: anything regular, or (a worksheet, a picture)
// nothing that holds a Talwedler lesson.
enum class Replaces { Any, NoLesson };

// write puts the content into the device and says whether that worked.
SaveProblem saveSafely(const QString& path, const std::function<bool(QIODevice&)>& write,
                       Replaces replaces = Replaces::Any);

// Why a worksheet or picture may not go to path, made from the lesson file
// source (empty: none): it would replace that lesson or another one.
// Empty when it may.
QString lessonInTheWay(const QString& path, const QString& source = QString());
