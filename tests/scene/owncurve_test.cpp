// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's curve at mapped pixels: a parabola, a hyperbola whose
// two branches stay apart, and a root that starts at its gap.
#include "scene/curve.h"
#include "scene/extension.h"

#include "texts/ownreading.h"
#include "scene_fixture.h"

namespace {

class OwnCurveTest : public SceneTest {
protected:
    void own(const char* formula, const char* von = "", const char* bis = "")
    {
        start(1);
        const OwnFunctionReading r = readOwnFunction(QString::fromUtf8(formula), QString::fromUtf8(von),
                                                     QString::fromUtf8(bis), QLocale(QLocale::German));
        ASSERT_TRUE(r.function) << r.message.toStdString();
        s.Eigene = r.function;
        s.FunktionsNummer = OwnFunctionNumber;
        BereichsInit(s);
        blackSurface();
        Zeichnen(z, s);
    }

    // Green rows in one pixel column.
    int greenIn(int column) const { return count(Green, QRect(column, 0, 1, 706)); }

    // The refused step's note of the last picture, the one red text.
    const TextRecord* stepNote() const
    {
        const TextRecord* note = nullptr;
        for (const TextRecord& r : z.recordedTexts())
            if (r.fontColor == Red)
                note = &r;
        return note;
    }
};

TEST_F(OwnCurveTest, ParabolaIsDrawnAtItsMappedPixels)
{
    own("0,5*x^2 - 2", "-5", "5");  // the range of the x values below
    for (double x : {-4.5, -2.0, 0.0, 1.0, 3.3}) {
        const int px0 = nx(x), py0 = ny(0.5 * x * x - 2);
        EXPECT_EQ(px(px0, py0), Green) << x;
        EXPECT_EQ(px(px0, py0 + 6), Black) << x;
        EXPECT_EQ(px(px0, py0 - 6), Black) << x;
    }
    // Vertex at (0, -2): nothing green below it.
    EXPECT_EQ(count(Green, QRect(nx(-0.2), ny(-2) + 2, nx(0.2) - nx(-0.2), 40)), 0);
}

TEST_F(OwnCurveTest, PoleLiftsThePenBetweenTheBranches)
{
    // y window clipped around the pole; both branches reach it.
    own("1/x", "-2", "2");
    ASSERT_LT(s.YMax, 100);
    EXPECT_EQ(px(nx(-1), ny(-1)), Green);
    EXPECT_EQ(px(nx(1), ny(1)), Green);
    // Flat in pixels there: the polyline between samples may pass a row off.
    EXPECT_EQ(count(Green, QRect(nx(0.5), ny(2) - 1, 1, 3)), 1);
    // No line joins the branches: the column of the pole carries only the
    // dashes of its upright mark, and columns just beside it carry only one
    // branch's short stroke.
    const QRect middle(nx(0), ny(0.5 * s.YMax), 1, ny(0.5 * s.YMin) - ny(0.5 * s.YMax));
    EXPECT_LE(count(Green, middle), middle.height() / 2 + 4);
    for (const QRect& beside : {QRect(nx(-0.02), middle.top(), nx(0) - nx(-0.02), middle.height()),
                                QRect(nx(0) + 1, middle.top(), nx(0.02) - nx(0), middle.height())})
        EXPECT_EQ(count(Green, beside), 0);
}

TEST_F(OwnCurveTest, RootStartsAtItsGapAndDrawsNothingLeftOfIt)
{
    own("sqrt(x+1)", "-3", "3");
    EXPECT_EQ(count(Green, QRect(0, 0, nx(-1) - 1, 706)), 0);
    EXPECT_EQ(px(nx(0), ny(1)), Green);
    EXPECT_EQ(px(nx(2.5), ny(std::sqrt(3.5))), Green);
}

// A domain end is reached exactly: the quarter circle meets the axis.
TEST_F(OwnCurveTest, DomainEndsAreReachedExactly)
{
    own("sqrt(4-x^2)");
    for (double end : {-2.0, 2.0}) {
        SCOPED_TRACE(end);
        // The curve's lowest pixel near the end lies on the axis row or
        // one above it (0.17 above the axis is far more rows).
        int lowest = -1;
        for (int y = 0; y < 706; ++y)
            if (count(Green, QRect(nx(end) - 1, y, 3, 1)) > 0)
                lowest = y;
        ASSERT_GE(lowest, 0);
        EXPECT_LE(std::abs(lowest - ny(0)), 1);
        EXPECT_GT(ny(0) - ny(0.17), 3);
    }
    // Nothing beyond the ends.
    EXPECT_EQ(count(Green, QRect(0, 0, nx(-2) - 1, 706)), 0);
    EXPECT_EQ(count(Green, QRect(nx(2) + 2, 0, 706, 706)), 0);
}

// A hole is an open circle on the curve; a pole a thin dashed upright line.
TEST_F(OwnCurveTest, HoleIsAnOpenCircleAndPoleADashedLine)
{
    own("(x^2-1)/(x-1)", "-2", "3");
    const int hx = nx(1), hy = ny(2);
    EXPECT_EQ(px(hx, hy), Black);  // open: the hole's own pixel is ground
    EXPECT_EQ(px(hx - 3, hy), Green);
    EXPECT_EQ(px(hx + 3, hy), Green);
    EXPECT_EQ(px(hx, hy - 3), Green);
    EXPECT_EQ(px(hx, hy + 3), Green);
    // The curve itself runs on either side of the circle.
    EXPECT_EQ(px(nx(0), ny(1)), Green);
    EXPECT_EQ(px(nx(2.5), ny(3.5)), Green);
    // Its column above and below the circle stays dark: no pole mark.
    EXPECT_EQ(count(Green, QRect(hx, hy + 10, 1, 300)), 0);

    own("1/(x-1)", "-2", "3");
    const int column = nx(1);
    const QRect line(column, ny(s.YMax) + 10, 1, ny(s.YMin) - ny(s.YMax) - 20);
    const int green = count(Green, line);
    // Dashed: about half of the column, and no gap longer than a dash.
    EXPECT_GE(green, line.height() / 3);
    EXPECT_LE(green, 2 * line.height() / 3);
    // Thin: the columns two pixels beside it carry only the branches.
    EXPECT_LT(count(Green, QRect(column - 2, line.top(), 1, line.height())), line.height() / 4);
    EXPECT_LT(count(Green, QRect(column + 2, line.top(), 1, line.height())), line.height() / 4);
}

// Next to the pole of tan: X's value lies far above the view and the secant
// stands nearly upright through the note's row. The note keeps off the
// secant, and the triangle's upright leg and its marks end at the frame.
TEST_F(OwnCurveTest, StepNoteAndTriangleKeepToTheirPlaceNextToAPole)
{
    own("tan(x)", "-1", "4");
    s.Xo = 1.3;
    s.X = 1.55;
    s.SchrittHinweis = SchrittHinweisArt::LueckeDazwischen;
    drawPicture();
    const TextRecord* note = stepNote();
    ASSERT_NE(note, nullptr);
    // The note's black cell is drawn over whatever lies there: the line must
    // pass beside the cell, not under it.
    const QLine line = extensionLine(s, slopeShown(s));
    ASSERT_FALSE(line.isNull());
    int under = 0;
    for (int i = 0; i <= 1000; ++i) {
        const QPointF p = QPointF(line.p1()) + (QPointF(line.p2()) - QPointF(line.p1())) * (i / 1000.0);
        under += note->cell.contains(p.toPoint()) ? 1 : 0;
    }
    EXPECT_EQ(under, 0);
    // Nor does the line run through the formula's label.
    int labelled = 0;
    for (const TextRecord& r : z.recordedTexts()) {
        if (!r.text.startsWith(QStringLiteral("Verlauf")) && !r.text.startsWith(QStringLiteral("f(x) =")))
            continue;
        ++labelled;
        for (int i = 0; i <= 1000; ++i) {
            const QPointF p = QPointF(line.p1()) + (QPointF(line.p2()) - QPointF(line.p1())) * (i / 1000.0);
            EXPECT_FALSE(r.cell.contains(p.toPoint())) << r.text.toStdString() << " at " << p.x() << "," << p.y();
        }
    }
    EXPECT_EQ(labelled, 2);
    const QRect above(0, 0, 833, s.FensterOben - 1);
    EXPECT_EQ(count(White, above), 0);
    // The leg itself is drawn, up to the frame's top line.
    EXPECT_EQ(px(nx(1.55), s.FensterOben + 2), White);
}

}  // namespace

namespace {

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The note of a refused step is readable on a projector: every pixel of its
// cell that is not a shade of the note's red (what lies behind and between
// the letters) stands at 4.5:1 or more against that red, and no curve line
// runs through the cell.
TEST_F(OwnCurveTest, RefusedStepNoteStandsOutFromWhatLiesBehindIt)
{
    for (SchrittHinweisArt why : {SchrittHinweisArt::LueckeDazwischen, SchrittHinweisArt::StelleUndefiniert}) {
        own("sin(6*x)*3", "-5", "5");  // a curve through the note's row
        s.SchrittHinweis = why;
        drawPicture();
        const TextRecord* note = stepNote();
        ASSERT_NE(note, nullptr);
        const QRect cell = note->cell;
        int behind = 0, letters = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                const QRgb c = px(x, y);
                if (qRed(c) > 0 && qGreen(c) == 0 && qBlue(c) == 0) {
                    ++letters;
                    continue;
                }
                ++behind;
                EXPECT_GE(contrast(c, Red), 4.5) << x << "," << y;
            }
        EXPECT_GT(behind, cell.width() * cell.height() / 2);
        EXPECT_GT(letters, 20);
        EXPECT_EQ(count(Green, cell), 0);
    }
}

}  // namespace

namespace {

// Lesson 2: a solved place whose slope lies above the view gets no dot
// over the frame; one inside the view gets its dot.
TEST_F(OwnCurveTest, TraceDotsStayInsideTheFrame)
{
    own("sin(x)", "-4", "2");
    s.Momentanmodus = true;
    s.YMax = 0.5;  // cos(0) = 1 lies above the view, cos(-2) inside
    s.AbleitungsAnzahl = 1;
    s.AbleitungsFeld[0] = {};
    s.AbleitungsFeld[0].Stelle = 0;
    s.AbleitungsFeld[0].Ableitung = 1;
    s.AbleitungsFeld[0].Markiert = s.AbleitungsFeld[0].Definiert = true;
    s.AbleitungsFeld[1] = s.AbleitungsFeld[0];
    s.AbleitungsFeld[1].Stelle = -2;
    s.AbleitungsFeld[1].Ableitung = std::cos(-2.0);
    drawPicture();
    EXPECT_EQ(count(Red, QRect(nx(0) - 4, 0, 9, s.FensterOben)), 0);
    EXPECT_GT(count(Red, QRect(nx(-2) - 4, ny(std::cos(-2.0)) - 4, 9, 9)), 8);
}

}  // namespace
