// SPDX-License-Identifier: GPL-3.0-or-later
// The program's faces come from Debian's font files, registered at start-up.
#include "draw/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(Fonts, FamiliesNameLoadedFaces)
{
    loadFonts();  // the test main has loaded them already: a second call changes nothing
    EXPECT_EQ(windowFontFamily(), QStringLiteral("Tahoma"));
    EXPECT_EQ(titleFontFamily(), QStringLiteral("DejaVu Sans Condensed"));
    EXPECT_EQ(titleExtFontFamily(), QStringLiteral("DejaVu Sans"));
    for (const QString& family : {windowFontFamily(), titleFontFamily(), titleExtFontFamily()})
        EXPECT_EQ(QFontInfo(QFont(family)).family(), family);
}

TEST(Fonts, TahomaHasTheLineHeightsOfTheWindowFont)
{
    QFont f(windowFontFamily());
    f.setPixelSize(15);
    EXPECT_EQ(QFontMetrics(f).height(), 15);
}

TEST(Fonts, ExtendedTitleFaceIsWiderThanTheTitleFace)
{
    QFont narrow(titleFontFamily()), wide(titleExtFontFamily());
    for (QFont* f : {&narrow, &wide}) {
        f->setPixelSize(20);
        f->setBold(true);
    }
    const QString text = QStringLiteral("Talwedler");
    EXPECT_LT(QFontMetrics(narrow).horizontalAdvance(text), QFontMetrics(wide).horizontalAdvance(text));
}
