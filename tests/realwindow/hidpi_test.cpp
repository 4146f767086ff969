// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on a screen with two device pixels per logical pixel
// (QT_SCALE_FACTOR=2): drawn at the screen's resolution, sharp, not an
// enlarged small picture; and at ratio 1 the very pixels of the surface.
#include "session.h"

#include "session/session.h"
#include "recorder.h"
#include "lesson/lessonstart.h"

#include <QColor>

namespace {

constexpr QRgb CellBlue = 0xFF0000FF;

class Density : public RealWindow {
protected:
    // Room for the window at twice its size.
    void SetUp() override
    {
        screenSize = QStringLiteral("2560x1600x24");
        RealWindow::SetUp();
    }

    // Lesson 1's first picture as the core draws it at scale k, with its texts.
    struct Reference {
        QImage image;
        std::vector<TextRecord> texts;
    };
    static Reference reference(int k)
    {
        RecorderUi ui;
        Session c(ui);
        c.ZeichenFlaeche1.setScale(k);
        c.ZeichenFlaeche1.setRecording(true);
        ButStart1Click(c);
        return {c.ZeichenFlaeche1.image().convertToFormat(QImage::Format_RGB32),
                c.ZeichenFlaeche1.recordedTexts()};
    }

    // Starts the program at ratio k, opens lesson 1 with a real click and
    // waits until the surface's place on the screen shows `want`.
    bool showLessonOne(int k, const QImage& want)
    {
        if (k != 1)
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(k));
        launch();
        if (HasFatalFailure())
            return false;
        clickAt(centreOf(Control::ButStart1) * k);
        area = QRect(origin + QPoint(8, 8) * k, QSize(833, 706) * k);
        const bool same = waitFor([&](const QImage& s) { return s.copy(area) == want; }, 8000);
        shown = shot.copy(area);
        return same;
    }

    static int differing(const QImage& a, const QImage& b)
    {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // Logical pixels whose 2 x 2 device pixels on the screen differ.
    int mixedBlocks(QRect logical) const
    {
        int n = 0;
        for (int y = logical.top(); y <= logical.bottom(); ++y)
            for (int x = logical.left(); x <= logical.right(); ++x) {
                const QRgb c = shown.pixel(2 * x, 2 * y);
                n += shown.pixel(2 * x + 1, 2 * y) != c || shown.pixel(2 * x, 2 * y + 1) != c
                     || shown.pixel(2 * x + 1, 2 * y + 1) != c;
            }
        return n;
    }

    QRect area;
    QImage shown;
};

}  // namespace

TEST_F(Density, RatioTwoDrawsAtTheScreensResolution)
{
    const Reference one = reference(1), two = reference(2);
    ASSERT_EQ(two.image.size(), QSize(1666, 1412));
    const bool same = showLessonOne(2, two.image);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(shown.size(), QSize(1666, 1412));
    EXPECT_TRUE(same) << differing(shown, two.image) << " device pixels differ from the surface drawn at scale 2";

    // The plot window's top frame line (logical row 56) and its neighbours:
    // two device rows each, in exactly their colours, along the whole line.
    for (int y : {55, 56, 57}) {
        for (int x = 100; x < 780; x += 7) {
            const QRgb want = one.image.pixel(x, y);
            ASSERT_EQ(shown.pixel(2 * x, 2 * y), want) << x << "," << y;
            ASSERT_EQ(shown.pixel(2 * x + 1, 2 * y + 1), want) << x << "," << y;
        }
    }
    EXPECT_EQ(one.image.pixel(400, 56), 0xFFFFFF00u);  // the line is the yellow frame

    // The first text of the value panel: its blue cell ends sharply, and its
    // glyphs have detail finer than a logical pixel.
    const TextRecord* cell = nullptr;
    for (const TextRecord& t : one.texts)
        if (t.text.startsWith(QLatin1String("Xo  = "))) cell = &t;
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->mode, 1);
    ASSERT_EQ(cell->fillColor, CellBlue);
    const int top = cell->y - cell->fontHeight, left = cell->x;
    for (int x = 2 * left; x < 2 * left + 40; ++x) {
        EXPECT_EQ(shown.pixel(x, 2 * top), CellBlue) << x;
        EXPECT_EQ(shown.pixel(x, 2 * top - 1), one.image.pixel(x / 2, top - 1)) << x;
    }
    const int blocks = mixedBlocks(QRect(left, top, 120, cell->fontHeight));
    EXPECT_GT(blocks, 100) << "the text looks enlarged from a small rendering";

    // Not the small picture enlarged: the slope curve and texts differ from it.
    EXPECT_GT(differing(shown, one.image.scaled(1666, 1412)), 1000);
}

TEST_F(Density, RatioOneShowsTheSurfacesOwnPixels)
{
    const Reference one = reference(1);
    const bool same = showLessonOne(1, one.image);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(shown.size(), QSize(833, 706));
    EXPECT_TRUE(same) << differing(shown, one.image) << " pixels differ from the surface";
    // The frame line: one row, yellow, between black rows.
    for (int x = 100; x < 780; x += 7) {
        ASSERT_EQ(shown.pixel(x, 56), 0xFFFFFF00u) << x;
        ASSERT_EQ(shown.pixel(x, 57), one.image.pixel(x, 57)) << x;
    }
}
