// SPDX-License-Identifier: GPL-3.0-or-later
// Placed texts: cell position per mode, opaque cell, cut, record, position.
#include "draw/surface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Draws short texts on a surface and reads back pixels, the pen position and the text records to
// see where each cell landed. Every test starts from its own Surface and sets font style and fill
// colour before writing, because a text uses whatever is current at that moment. The fill colour
// marks the extent of the cell, so a corner in that colour beside a background pixel one step
// further out pins the edge exactly.
constexpr QRgb Yellow = 0xFFFFFF00, Blue = 0xFF0000FF, Black = 0xFF000000;

struct ModeCase {
    int mode;
    int dx;  // cell left = x - dx, in units of W/2
    int dy;  // cell top = y - dy, in units of H/2
};

// Counts exact matches only, so a glyph pixel blended with the fill colour adds nothing. The box
// is half-open: left + w and top + h lie outside it.
int countInBox(const Surface& s, int left, int top, int w, int h, QRgb c)
{
    int n = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
            n += s.pixel(x, y) == c;
    return n;
}

} // namespace

TEST(SurfaceText, CellIsPlacedAsTheModeSays)
{
    // "Tor" has no descender and leaves the cell's top rows empty (internal
    // leading), so the cell's corners show the fill colour.
    const QString text = QStringLiteral("Tor");
    // Modes run in threes: 1 to 3 start the cell at x, 4 to 6 centre it, 7 to 9 end it there.
    // Within each three, y is the row just below the cell, its middle, then its top row.
    const ModeCase cases[] = {{1, 0, 2}, {2, 0, 1}, {3, 0, 0}, {4, 1, 2}, {5, 1, 1},
                              {6, 1, 0}, {7, 2, 2}, {8, 2, 1}, {9, 2, 0}};
    for (int height : {15, 20}) {
        for (const ModeCase& c : cases) {
            Surface s;
            s.dsettextstyle(height, 0, Yellow);
            s.setFillColor(Blue);
            const int W = s.textWidth(text), H = height;
            ASSERT_GT(W, 10);
            const int x = 400, y = 300;
            s.textxy(x, y, c.mode, text);
            // Halves are truncated: a height of 15 with dy 1 gives a top of 300 - 7 = 293.
            const int left = x - (c.dx == 0 ? 0 : c.dx == 1 ? W / 2 : W);
            const int top = y - (c.dy == 0 ? 0 : c.dy == 1 ? H / 2 : H);
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " height " << height);
            EXPECT_EQ(s.pixel(left, top), Blue);
            EXPECT_EQ(s.pixel(left + W - 1, top), Blue);
            EXPECT_EQ(s.pixel(left, top + H - 1), Blue);
            EXPECT_EQ(s.pixel(left + W - 1, top + H - 1), Blue);
            EXPECT_EQ(s.pixel(left - 1, top), color::Background);
            EXPECT_EQ(s.pixel(left + W, top + H - 1), color::Background);
            EXPECT_EQ(s.pixel(left, top - 1), color::Background);
            EXPECT_EQ(s.pixel(left + W - 1, top + H), color::Background);
            EXPECT_GT(countInBox(s, left, top, W, H, Yellow), 5);
            // Whatever the mode, the position ends at the cell's top right, one pixel past its
            // last column.
            EXPECT_EQ(s.position(), QPoint(left + W, top));
        }
    }
}

TEST(SurfaceText, ModeFiveWithFifteenPixelsPutsSevenRowsAboveTheRow)
{
    Surface s;
    s.dsettextstyle(15, 0, Yellow);
    s.setFillColor(Blue);
    s.textxy(100, 100, 5, QStringLiteral("Tor"));
    // 15 / 2 is 7, so the cell begins at row 100 - 7 = 93 and row 92 stays background.
    EXPECT_EQ(s.position().y(), 93);
    EXPECT_EQ(s.pixel(100 - s.textWidth("Tor") / 2, 93), Blue);
    EXPECT_EQ(s.pixel(100 - s.textWidth("Tor") / 2, 92), color::Background);
}

TEST(SurfaceText, InvalidModeOrEmptyTextDrawsNothing)
{
    Surface s;
    s.setRecording(true);
    s.setFillColor(Blue);
    s.moveTo(12, 34);
    // 0 and 10 are the direct neighbours of the valid range 1 to 9.
    for (int mode : {0, 10, -1})
        s.textxy(400, 300, mode, QStringLiteral("Tor"));
    s.textxy(400, 300, 3, QString());
    EXPECT_EQ(s.position(), QPoint(12, 34));
    EXPECT_TRUE(s.recordedTexts().empty());
    const QImage& img = s.image();
    // Steps of 3 suffice: a filled cell at least three pixels wide and high must contain a tested
    // pixel.
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            ASSERT_EQ(img.pixel(x, y), color::Background) << x << "," << y;
}

TEST(SurfaceText, LongTextIsCutToHundredCharacters)
{
    Surface s;
    s.setRecording(true);
    s.dsettextstyle(15, 0, Yellow);
    s.setFillColor(Blue);
    // 120 characters, of which the cut keeps 60 i and 40 m. The narrow i's help the cut text fit
    // the surface, so column W can still be read.
    const QString text = QString(60, QLatin1Char('i')) + QString(60, QLatin1Char('m'));
    const QString cut = text.left(100);
    const int W = s.textWidth(cut);
    ASSERT_LT(W, 833);
    ASSERT_LT(W, s.textWidth(text));
    s.textxy(0, 200, 3, text);
    // Mode 3 puts the cell on rows 200 to 214, so this is its last row.
    EXPECT_EQ(s.pixel(W - 1, 214), Blue);
    EXPECT_EQ(s.pixel(W, 214), color::Background);
    ASSERT_EQ(s.recordedTexts().size(), 1u);
    EXPECT_EQ(s.recordedTexts()[0].text, cut);
}

TEST(SurfaceText, RecordKeepsWhatWasWritten)
{
    Surface s;
    s.textxy(1, 1, 3, QStringLiteral("unrecorded"));
    s.setRecording(true);
    s.dsettextstyle(20, 0, Yellow);
    // The box's colour stays current as the fill colour, which the record below expects without
    // any setFillColor call.
    s.Kasten(0, 0, 5, 5, Blue);
    s.textxy(10, 20, 8, QStringLiteral("2.5"));
    // Lies off the picture, yet counts as the second record.
    s.textxy(INT_MAX, 20, 9, QStringLiteral("far"));
    ASSERT_EQ(s.recordedTexts().size(), 2u);
    const TextRecord& r = s.recordedTexts()[0];
    // The record holds the x and y passed in, not the cell's corner that mode 8 derives from them.
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.mode, 8);
    EXPECT_EQ(r.text, QStringLiteral("2.5"));
    EXPECT_EQ(r.fontHeight, 20);
    EXPECT_EQ(r.fontColor, Yellow);
    EXPECT_EQ(r.fillColor, Blue);
    s.clearRecord();
    EXPECT_TRUE(s.recordedTexts().empty());
}

TEST(SurfaceText, TextFarOutsideKeepsAValidPosition)
{
    Surface s;
    s.dsettextstyle(15, 0, Black);
    // Mode 1 would place the top at INT_MIN - 15 and the end at INT_MAX + W, both beyond int; the
    // position must stop at the limits instead of wrapping round.
    s.textxy(INT_MAX, INT_MIN, 1, QStringLiteral("Tor"));
    EXPECT_EQ(s.position().x(), INT_MAX);
    EXPECT_EQ(s.position().y(), INT_MIN);
    EXPECT_EQ(s.pixel(832, 0), color::Background);
}

TEST(SurfaceText, ClearRestoresTheWindowFontMetrics)
{
    Surface s;
    // Measured before any dsettextstyle call, so this is the width in the font a new surface
    // starts with.
    const int small = s.textWidth(QStringLiteral("Tor"));
    s.dsettextstyle(20, 0, Yellow);
    EXPECT_GT(s.textWidth(QStringLiteral("Tor")), small);
    s.clear();
    EXPECT_EQ(s.textWidth(QStringLiteral("Tor")), small);
}
