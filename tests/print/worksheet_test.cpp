// SPDX-License-Identifier: GPL-3.0-or-later
// The printed worksheet, read back from the PDF with the poppler tools:
// the page size, the texts of the sheet and its table, and the picture's
// frame and ground in the rendered page.
#include "lesson_fixture.h"

#include "document/lessonfile.h"
#include "draw/surface.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/lessonopen.h"
#include "lesson/lessonstart.h"
#include "navigation/moves.h"
#include "print/worksheet.h"
#include "print/worksheettable.h"
#include "recorder.h"
#include "session/session.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lesson 1 of function 2 at Xo = 1, X = 2; the secant with Δx = 0,5 is solved.
constexpr char SecantLesson[] = R"({
  "format": 1, "programm": "Talwedler", "lektion": 1, "funktion": 2,
  "Xo": "1", "X": "2", "DeltaX": "1", "Gespiegelt": false, "SchrittStufe": 7,
  "fenster": {"XMin": "-4", "XMax": "6", "YMin": "-2", "YMax": "3"},
  "Fahrtrichtung": "1", "Blickrichtung": "1", "TalwedlerGroesse": "0.65", "LaengeX": 0, "LaengeXo": 0,
  "TalwedlerSichtbar": true, "VerlaengerungSichtbar": true, "RasterX": "1", "RasterY": "1", "NullLinie": true,
  "Loesungen": [[], [{"Xo": "1", "Werte": ["0.5"]}], [], [], [], []],
  "Guthaben": 1, "ComputerRechnet": false, "ableitung": []
})";

// Lesson 2 of function 1 (f' = 0,04 x); of three trace points only x = -2 is solved.
constexpr char TraceLesson[] = R"({
  "format": 1, "programm": "Talwedler", "lektion": 2, "funktion": 1,
  "Xo": "-1.5", "X": "-1.5", "DeltaX": "0", "Gespiegelt": false, "SchrittStufe": 7,
  "fenster": {"XMin": "-15", "XMax": "14.5", "YMin": "-2", "YMax": "8"},
  "Fahrtrichtung": "1", "Blickrichtung": "1", "TalwedlerGroesse": "0.65", "LaengeX": 0, "LaengeXo": 0,
  "TalwedlerSichtbar": true, "VerlaengerungSichtbar": true, "RasterX": "1", "RasterY": "1", "NullLinie": true,
  "Loesungen": [[{"Xo": "-2", "Werte": ["-2"]}], [], [], [], [], []],
  "Guthaben": 1, "ComputerRechnet": false,
  "ableitung": [{"x": "-2.5", "m": "-0.1", "markiert": false},
                {"x": "-2", "m": "-0.08", "markiert": true},
                {"x": "-1.5", "m": "-0.06", "markiert": false}]
})";

QString run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A sheet written from a lesson file's text, as the command line does.
class Sheet {
public:
    Sheet(const char* lesson, bool solutions)
    {
        const LessonReading r = readLesson(QByteArray(lesson));
        EXPECT_TRUE(r.lesson) << r.message.toStdString();
        if (!r.lesson)
            return;
        EXPECT_TRUE(openLesson(core_, *r.lesson).isEmpty());
        path_ = dir_.filePath(QStringLiteral("blatt.pdf"));
        EXPECT_TRUE(writeWorksheetPdf(core_.s, solutions, path_).isEmpty());
    }
    // A sheet of a running lesson.
    Sheet(const ProgramState& s, bool solutions)
    {
        path_ = dir_.filePath(QStringLiteral("blatt.pdf"));
        EXPECT_TRUE(writeWorksheetPdf(s, solutions, path_).isEmpty());
    }

    QString info() const { return run(QStringLiteral("pdfinfo"), {path_}); }
    // The text with the page's layout, every run of blanks made one.
    QString text() const
    {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path_, QStringLiteral("-")}).simplified();
    }
    QImage page(int dpi) const
    {
        const QString stem = dir_.filePath(QStringLiteral("seite"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"), path_, stem});
        return QImage(stem + QStringLiteral(".pgm"));
    }

private:
    RecorderUi ui_;
    Session core_{ui_};
    QTemporaryDir dir_;
    QString path_;
};

TEST(Worksheet, IsOneA4PageWithTheLessonAndTheFunction)
{
    const Sheet sheet(SecantLesson, false);
    const QString info = sheet.info();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n")))) << info.toStdString();
    const QString text = sheet.text();
    for (const char* part : {"Talwedler – Arbeitsblatt", "Lektion 1: Durchschnitts-Steigung",
                             "Funktion: f(x) = - 0,2 x³ + 0,585 x² + 0,5", "Name: ___"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

// Rows X | Δx | m, the widest Δx first; f(2) = 1,24, f(1,5) = 1,14125, f(1) = 0,885.
TEST(Worksheet, StudentSheetFillsOnlyTheSolvedSecant)
{
    const QString text = Sheet(SecantLesson, false).text();
    EXPECT_TRUE(text.contains(QStringLiteral("X Δx Steigung m 2 1 1,5 0,5 0,5125 1,2 0,2 1,1 0,1 "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("0,355"))) << text.toStdString();
}

// Lesson 1 with both points brought together by the commands: no secant,
// so no row and no table; the sheet is still written (it once crashed).
TEST(Worksheet, PointsTogetherGiveASheetWithoutRows)
{
    RecorderUi ui;
    Session c(ui);
    ButStart1Click(c);
    for (int i = 0; i < 100 && c.s.X != c.s.Xo; ++i)
        ButPunkteZusammenClick(c);
    ASSERT_EQ(c.s.X, c.s.Xo);
    ASSERT_EQ(c.s.DeltaX, 0.0);
    ASSERT_TRUE(worksheetTable(c.s, true).rows.empty());
    for (bool solutions : {false, true}) {
        const Sheet sheet(c.s, solutions);
        const QString text = sheet.text();
        EXPECT_TRUE(text.contains(QStringLiteral("Lektion 1: Durchschnitts-Steigung"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Steigung m"))) << text.toStdString();
        EXPECT_TRUE(sheet.info().contains(QRegularExpression(QStringLiteral("Pages: +1\\n")))) << sheet.info().toStdString();
    }
}

TEST(Worksheet, SolutionSheetFillsEverySecant)
{
    const QString text = Sheet(SecantLesson, true).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Talwedler – Lösungsblatt")));
    EXPECT_FALSE(text.contains(QStringLiteral("Name: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("2 1 0,355 1,5 0,5 0,5125 1,2 0,2 0,559 1,1 0,1 0,5665 "))) << text.toStdString();
}

TEST(Worksheet, TraceTableShowsTheSolvedPointOrEveryPoint)
{
    const QString student = Sheet(TraceLesson, false).text();
    EXPECT_TRUE(student.contains(QStringLiteral("Lektion 2: Momentan-Steigung")));
    EXPECT_TRUE(student.contains(QStringLiteral("x f'(x) -2,5 -2 -0,08 -1,5"))) << student.toStdString();
    const QString solution = Sheet(TraceLesson, true).text();
    EXPECT_TRUE(solution.contains(QStringLiteral("x f'(x) -2,5 -0,1 -2 -0,08 -1,5 -0,06"))) << solution.toStdString();
}

// Lesson 1 of the own f(x) = 0,5x² - 2, twenty steps of 0,1 to the right
// and the secant solved: Xo and X carry the steps' rounding, X - Xo is
// 0,8000000000000007.
void solveAfterTwentySteps(LessonCore& l)
{
    ButFunktionAuswaehlenClick(l.c);
    FuClick(l.c, OwnFunctionNumber);
    l.ui.setCaption(Control::EditFormel, QStringLiteral("0,5*x^2-2"));
    ButFuClick(l.c);
    for (int i = 0; i < 20; ++i)
        NachRechts(l.c);
    l.check(QStringLiteral("1,4"));
    ASSERT_EQ(l.verdict(), QStringLiteral("Richtig !"));
    ASSERT_NE(l.s().X - l.s().Xo, 0.8);
}

// The whole Δx ladder as the decimals it stands for, each row with its
// secant slope: for f(x) = 0,5x² - 2 that is Xo + Δx/2.
TEST(Worksheet, LadderRowsAreTheDecimalsTheyStandFor)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    LessonCore l(1);
    solveAfterTwentySteps(l);
    // X | Δx | m; the student sheet keeps the one solved slope only.
    const char* ladder[][3] = {
        {"1,8", "0,8", "1,4"},    {"1,4", "0,4", "1,2"},     {"1,16", "0,16", "1,08"},     {"1,08", "0,08", "1,04"},
        {"1,04", "0,04", "1,02"}, {"1,008", "0,008", "1,004"}, {"1,0008", "0,0008", "1,0004"},
    };
    const WorksheetTable solution = worksheetTable(l.s(), true);
    const WorksheetTable student = worksheetTable(l.s(), false);
    ASSERT_EQ(solution.rows.size(), std::size(ladder));
    ASSERT_EQ(student.rows.size(), std::size(ladder));
    for (std::size_t r = 0; r < std::size(ladder); ++r) {
        const QString x = QString::fromUtf8(ladder[r][0]), dx = QString::fromUtf8(ladder[r][1]);
        const QString m = QString::fromUtf8(ladder[r][2]);
        EXPECT_EQ(solution.rows[r].join(u'|').toStdString(), QStringList({x, dx, m}).join(u'|').toStdString());
        EXPECT_EQ(student.rows[r].join(u'|').toStdString(), QStringList({x, dx, r == 0 ? m : QString()}).join(u'|').toStdString());
    }
}

// On paper: no number carries more digits than its decimal needs, and the
// solved secant is one row, not two.
TEST(Worksheet, PrintedNumbersCarryNoRoundingNoise)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    LessonCore l(1);
    solveAfterTwentySteps(l);
    for (bool solutions : {false, true}) {
        const QString text = Sheet(l.s(), solutions).text();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d[,.]\\d{9}")))) << text.toStdString();
        const QString rows = solutions ? QStringLiteral("1,8 0,8 1,4 1,4 0,4 1,2 1,16 0,16 1,08 1,08 0,08 1,04 ")
                                       : QStringLiteral("1,8 0,8 1,4 1,4 0,4 1,16 0,16 1,08 0,08 ");
        EXPECT_TRUE(text.contains(rows)) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral(" 0,8 ")), 1) << text.toStdString();
    }
}

// Lesson 2 of an own function as a student starts it, with the slope
// solved at the start and three steps to the right.
void solveTwoTracePoints(LessonCore& l, const QString& formula)
{
    ButFunktionAuswaehlenClick(l.c);
    FuClick(l.c, OwnFunctionNumber);
    l.ui.setCaption(Control::EditFormel, formula);
    ButFuClick(l.c);
    l.checkCorrect();
    for (int i = 0; i < 3; ++i)
        NachRechts(l.c);
    l.checkCorrect();
}

// The trace of 0,5x² - 2 has 97 places, -2,4 to 2,4 by 0,05; the sheet
// takes every 0,5 and the solved 0 and 0,15 (f'(x) = x).
TEST(Worksheet, TraceTableHasChosenRowsOnOnePage)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    LessonCore l(2);
    solveTwoTracePoints(l, QStringLiteral("0,5*x^2-2"));
    ASSERT_EQ(l.s().AbleitungsAnzahl, 96);
    const WorksheetTable student = worksheetTable(l.s(), false);
    QStringList rows;
    for (const QStringList& r : student.rows)
        rows << r.join(u'|');
    EXPECT_EQ(rows.join(u' ').toStdString(), "-2| -1,5| -1| -0,5| 0|0 0,15|0,15 0,5| 1| 1,5| 2|");
    const Sheet sheet(l.s(), true);
    EXPECT_TRUE(sheet.info().contains(QRegularExpression(QStringLiteral("Pages: +1\\n")))) << sheet.info().toStdString();
    EXPECT_TRUE(sheet.text().contains(QStringLiteral("x f'(x) -2 -2 -1,5 -1,5 -1 -1 -0,5 -0,5 0 0 0,15 0,15 0,5 0,5 1 1 1,5 1,5 2 2")))
        << sheet.text().toStdString();
}

// However wide the trace, the sheet has 10 to 25 rows: every solved place
// and places a nice step apart.
TEST(Worksheet, TraceRowsAreSolvedOrEvenlySpaced)
{
    struct Case {
        QLocale::Language language;
        const char* formula;
    };
    for (const Case& c : {Case{QLocale::English, "0.5*x^2"}, Case{QLocale::German, "0,5*x^2-2"},
                          Case{QLocale::German, "x^3-3*x"}, Case{QLocale::German, "sin(x)"}}) {
        SCOPED_TRACE(c.formula);
        LocaleGuard locale{QLocale(c.language)};
        LessonCore l(2);
        solveTwoTracePoints(l, QString::fromUtf8(c.formula));
        ASSERT_GT(l.s().AbleitungsAnzahl, 25);
        const WorksheetTable t = worksheetTable(l.s(), false);
        EXPECT_GE(t.rows.size(), 10u);
        EXPECT_LE(t.rows.size(), 25u);
        // The unsolved rows are the multiples of a 1-2-5 step from the
        // first to the last, solved ones standing in where they coincide.
        std::vector<double> all, open;
        for (const QStringList& r : t.rows) {
            all.push_back(QLocale().toDouble(r[0]));
            if (r[1].isEmpty())
                open.push_back(all.back());
        }
        EXPECT_EQ(all.size() - open.size(), 2u);
        ASSERT_GE(open.size(), 3u);
        const double step = open[1] - open[0];
        const double lead = step / std::pow(10, std::floor(std::log10(step) + 1e-9));
        EXPECT_TRUE(std::fabs(lead - 1) < 1e-9 || std::fabs(lead - 2) < 1e-9 || std::fabs(lead - 5) < 1e-9) << step;
        const auto listed = [&](double x) {
            return std::any_of(all.begin(), all.end(), [&](double v) { return std::fabs(v - x) < step * 1e-6; });
        };
        for (double x = open.front(); x <= open.back() + step / 2; x += step)
            EXPECT_TRUE(listed(x)) << x;
        for (double x : open)
            EXPECT_NEAR(x / step, std::round(x / step), 1e-6) << x;
        EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    }
}

// The own formula as mathematics, in the sheet's numbers whatever the
// teacher typed it in.
TEST(Worksheet, OwnFormulaIsPrintedAsMathematics)
{
    struct Case {
        QLocale::Language sheet;
        const char* expected;
    };
    for (const Case& c : {Case{QLocale::German, "Funktion: f(x) = 0,5x² − 2"}, Case{QLocale::English, "Funktion: f(x) = 0.5x² − 2"}}) {
        LessonCore l(1);
        {
            LocaleGuard typing(QLocale(QLocale::German, QLocale::Germany));
            solveAfterTwentySteps(l);
        }
        LocaleGuard locale{QLocale(c.sheet)};
        EXPECT_EQ(worksheetFormula(l.s()).toStdString(), std::string(c.expected).substr(10));
        const QString text = Sheet(l.s(), false).text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.expected))) << text.toStdString();
    }
}

bool digitPointDigit(const QString& t, QChar point)
{
    return t.contains(QRegularExpression(QStringLiteral("\\d\\") + point + QStringLiteral("\\d")));
}

// The sheet's picture writes its numbers (ticks, points, slope, the own
// formula) with the sheet's decimal point; the window's picture keeps ".".
TEST(Worksheet, PictureNumbersInTheSheetsLanguage)
{
    LessonCore l(1);
    {
        LocaleGuard typing(QLocale(QLocale::German, QLocale::Germany));
        solveAfterTwentySteps(l);
    }
    for (QLocale::Language language : {QLocale::German, QLocale::English}) {
        LocaleGuard locale{QLocale(language)};
        const QChar point = QLocale().decimalPoint().at(0), other = point == u',' ? u'.' : u',';
        Surface paper;
        paper.setRecording(true);
        drawSheetPicture(l.s(), paper);
        QStringList texts;
        for (const TextRecord& r : paper.recordedTexts())
            texts << r.text;
        const QString all = texts.join(QStringLiteral(" | "));
        EXPECT_TRUE(digitPointDigit(all, point)) << all.toStdString();
        if (point == u',')
            EXPECT_FALSE(digitPointDigit(all, other)) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("0") + point + QStringLiteral("5*x"))) << all.toStdString();
        // The pair of points stays readable with a decimal comma.
        const QString pair = point == u',' ? QStringLiteral("m \\(1 *;1,8 *\\) = 1,4") : QStringLiteral("m \\(1 *,1\\.8 *\\) = 1\\.4");
        EXPECT_TRUE(all.contains(QRegularExpression(pair))) << all.toStdString();
    }
    Surface& screen = l.c.ZeichenFlaeche1;
    screen.setRecording(true);
    redraw(l.c);
    QStringList texts;
    for (const TextRecord& r : screen.recordedTexts())
        texts << r.text;
    EXPECT_TRUE(digitPointDigit(texts.join(u'|'), u'.'));
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("0,5*x")));
}

bool dark(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 96;
}

// At 150 dpi the picture starts at the 15 mm margin, below the header's
// 45 mm, and spans the 180 mm between the margins.
TEST(Worksheet, PictureHasAnUnbrokenDarkFrameOnWhite)
{
    const QImage page = Sheet(SecantLesson, false).page(150);
    // 210 × 297 mm; the last row is rounded either way.
    ASSERT_EQ(page.width(), 1240);
    ASSERT_NEAR(page.height(), 1754, 1);
    const auto px = [](double mm) { return int(mm * 150 / 25.4); };
    // The frame's left edge: the first dark pixel of a row through the picture.
    const int row = px(80);
    int left = 0;
    while (left < page.width() && !dark(page, left, row))
        ++left;
    EXPECT_NEAR(left, px(15), 2);
    int top = row, bottom = row;
    while (top > 0 && dark(page, left, top - 1))
        --top;
    while (bottom + 1 < page.height() && dark(page, left, bottom + 1))
        ++bottom;
    EXPECT_NEAR(top, px(45), 3);
    EXPECT_GT(bottom - top, px(120));  // one line, no gap, down the picture
    int right = left;
    while (right + 1 < page.width() && dark(page, right + 1, top))
        ++right;
    EXPECT_NEAR(right, px(195), 3);
    for (int x = left; x <= right; ++x)
        ASSERT_TRUE(dark(page, x, bottom)) << "bottom edge broken at x = " << x;
    for (int y = top; y <= bottom; ++y)
        ASSERT_TRUE(dark(page, right, y)) << "right edge broken at y = " << y;
    // A white ground: most of the inside and the margin are paper.
    int white = 0, all = 0;
    for (int y = top + 4; y < bottom - 4; y += 3)
        for (int x = left + 4; x < right - 4; x += 3, ++all)
            white += qGray(page.pixel(x, y)) > 245 ? 1 : 0;
    EXPECT_GT(white, all * 8 / 10);
    EXPECT_GT(qGray(page.pixel(px(7), px(100))), 250);
}

}  // namespace
