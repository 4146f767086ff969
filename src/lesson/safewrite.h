// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program writes (lessons, worksheets, pictures) goes
// through a QSaveFile: the file at the path is replaced only once all of it
// was written, and a failed save leaves the old file, or none, as it was.
// One set of messages says why a save failed.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

struct SaveProblem {
    enum class Step { None, Create, Write };
    Step step = Step::None;
    QString place;   // Create: why no file can go there, where that is known
    QString system;  // the system's own words

    explicit operator bool() const { return step != Step::None; }
    // Empty without a problem; otherwise "Die Datei lässt sich dort nicht
    // anlegen" or "… vielleicht ist der Datenträger voll", with the
    // system's words in brackets.
    QString text() const;
    // As text(), but led by the place's reason where one is known ("Den
    // Ordner gibt es nicht (…)").
    QString placeText() const;
};

// write puts the content into the device and says whether that worked.
SaveProblem saveSafely(const QString& path, const std::function<bool(QIODevice&)>& write);

// The system's own text stays in brackets: it is often the only exact clue.
QString withReason(const QString& ours, const QString& system);
