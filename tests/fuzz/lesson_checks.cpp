// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_checks.h"

#include "document/lessonfields.h"
#include "lesson/commands.h"
#include "lesson/lessonopen.h"
#include "navigation/moves.h"
#include "print/worksheet.h"
#include "recorder.h"
#include "session/session.h"
#include "state_checks.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QHashFunctions>
#include <iterator>
#include <random>

namespace {

struct Command {
    const char* name;
    void (*run)(Session&);
};

// Commands that keep the lesson running and need no typed text.
constexpr Command Commands[] = {
    {"ButRechts", ButRechtsClick},
    {"ButLinks", ButLinksClick},
    {"ButPunkteAuseinander", ButPunkteAuseinanderClick},
    {"ButPunkteZusammen", ButPunkteZusammenClick},
    {"ButZoomen", ButZoomenClick},
    {"ButZurueckZoomen", ButZurueckZoomenClick},
    {"ButZentrieren", ButZentrierenClick},
    {"ButRunden", ButRundenClick},
    {"ButSpiegeln", ButSpiegelnClick},
    {"ButTalwedler", ButTalwedlerClick},
};
constexpr int CommandsAfterOpening = 4;

// Reading, writing and reading again; empty when the lesson survives it.
std::string roundTripBroken(const LessonFile& lesson)
{
    const QByteArray written = writeLesson(lesson);
    const LessonReading again = readLesson(written);
    if (!again.lesson)
        return "a written lesson is refused: " + again.message.toStdString() + "\n" + written.toStdString();
    if (writeLesson(*again.lesson) != written)
        return "a lesson changes on its way through a file\n" + written.toStdString();
    return {};
}

// Both worksheets of the opened lesson, painted into memory; empty when
// each gives a PDF. A low resolution keeps it quick: the page's layout is
// worked out the same way, with fewer pixels in the picture.
std::string sheetsBroken(const Session& c)
{
    for (bool solutions : {false, true}) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(72);
            writer.setPageLayout(worksheetPageLayout());
            paintWorksheet(writer, c.s, solutions);
        }
        if (!pdf.data().startsWith("%PDF"))
            return solutions ? "no solution sheet" : "no student sheet";
    }
    return {};
}

// Opens the lesson into a fresh program, paints its worksheets and runs a
// few commands, checking the invariants after each step.
std::string openedBroken(const LessonFile& lesson, const QByteArray& input)
{
    RecorderUi ui;
    Session c(ui);
    c.ZeichenFlaeche1.setRecording(true);
    const QString refused = openLesson(c, lesson);
    if (!refused.isEmpty())
        return "an accepted file is refused when opened: " + refused.toStdString();
    if (const std::string why = stateViolations(c); !why.empty())
        return "after opening: " + why;
    if (const std::string why = sheetsBroken(c); !why.empty())
        return why;
    // The same bytes pick the same commands, so a finding can be replayed.
    std::minstd_rand pick(static_cast<std::uint_fast32_t>(qHash(input)) | 1u);
    std::string done;
    for (int i = 0; i < CommandsAfterOpening; ++i) {
        const Command& command = Commands[pick() % std::size(Commands)];
        c.ZeichenFlaeche1.clearRecord();
        command.run(c);
        done += std::string(done.empty() ? "" : ", ") + command.name;
        if (const std::string why = stateViolations(c); !why.empty())
            return "after opening, " + done + ": " + why;
    }
    return {};
}

}  // namespace

std::string checkLessonFile(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LessonReading r = readLesson(input);
    if (!r.lesson)
        return r.message.isEmpty() ? "a refused file without a message" : std::string();
    if (const std::string why = roundTripBroken(*r.lesson); !why.empty())
        return why;
    return openedBroken(*r.lesson, input);
}
