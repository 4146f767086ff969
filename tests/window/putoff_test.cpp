// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start builds first what the start shows and the rest once
// the first picture is out (or sooner when needed). Both ways must end in
// the same window, and every part built late must work first thing.
#include "app/mainwindow.h"
#include "app/windowscale.h"
#include "core/layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Everything of a control the user or a screen reader can tell apart.
QString describe(MainWindow& w, const ControlSpec& row)
{
    QWidget* c = w.control(row.id);
    const int stack = c->parentWidget()->children().indexOf(c);
    return QStringLiteral("%1 %2 parent=%3 geometry=%4,%5 %6x%7 hidden=%8 enabled=%9 caption=%10 font=%11 "
                          "name=%12 focus=%13 colour=%14 stack=%15")
        .arg(QLatin1String(row.name), QLatin1String(c->metaObject()->className()), c->parentWidget()->objectName())
        .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
        .arg(c->isHidden()).arg(c->isEnabled())
        .arg(w.ui().caption(row.id), c->font().toString(), c->accessibleName())
        .arg(int(c->focusPolicy()))
        .arg(c->palette().color(QPalette::WindowText).name())
        .arg(stack);
}

// The order Tab goes through the controls that take the focus.
QString tabOrder(MainWindow& w)
{
    QStringList names;
    QWidget* c = &w;
    int steps = 0;
    do {
        if ((c->focusPolicy() & Qt::TabFocus) && !c->objectName().isEmpty())
            names << c->objectName();
        c = c->nextInFocusChain();
    } while (c != &w && ++steps < 500);
    return names.join(QLatin1Char(' '));
}

QString menuEntries(QWidget* box)
{
    QStringList texts;
    for (QAction* a : box->actions())
        texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return texts.join(QLatin1Char('|'));
}

void showAndWait(MainWindow& w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
}

QAbstractButton* button(MainWindow& w, Control c)
{
    return qobject_cast<QAbstractButton*>(w.control(c));
}

}  // namespace

TEST(PutOffWindow, HiddenPartsComeAfterTheFirstPaint)
{
    MainWindow window(nullptr, {.putOff = true});
    EXPECT_FALSE(window.complete());
    for (const char* late : {"HilfePanel", "Memo2", "PanelGroupFu", "Fu5", "EditFormel", "LabelTitel", "ZoomLabel1",
                             "Zeichenflaeche2"})
        EXPECT_EQ(window.findChild<QWidget*>(QLatin1String(late)), nullptr) << late;
    for (const char* early : {"ZeichenFlaeche1", "StartPanel", "SpeedButton1", "ButStart2", "ButHilfe", "ListBoxTaste"})
        EXPECT_NE(window.findChild<QWidget*>(QLatin1String(early)), nullptr) << early;
    showAndWait(window);
    EXPECT_TRUE(window.complete());
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("Memo2")), nullptr);
}

// The same controls, texts, places, fonts, stacking and tab order as a window
// built at once, also when the scale changed before the rest was built.
TEST(PutOffWindow, EndsUpAsTheWindowBuiltAtOnce)
{
    for (double k : {1.0, 0.8}) {
        MainWindow atOnce;
        MainWindow late(nullptr, {.putOff = true});
        atOnce.windowScale().setFixedScale(k);
        late.windowScale().setFixedScale(k);
        late.buildPutOff();
        for (const ControlSpec& row : controlTable())
            EXPECT_EQ(describe(late, row), describe(atOnce, row)) << "k = " << k;
        EXPECT_EQ(tabOrder(late), tabOrder(atOnce));
        EXPECT_EQ(menuEntries(late.control(Control::ZeichenFlaeche1)),
                  menuEntries(atOnce.control(Control::ZeichenFlaeche1)));
    }
}

// What the program does: shown, then every late part used first thing.
TEST(PutOffWindow, LatePartsWorkFirstThingAfterStart)
{
    MainWindow window(nullptr, {.putOff = true});
    showAndWait(window);
    button(window, Control::ButStart1)->click();
    EXPECT_FALSE(window.control(Control::LabelTitel)->isHidden());

    button(window, Control::ButHilfe)->click();
    EXPECT_TRUE(window.control(Control::HilfePanel)->isVisible());
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(window.control(Control::Memo2))->toPlainText(),
              helpLines().join(QLatin1Char('\n')));
    button(window, Control::ButHilfeZurueck)->click();
    EXPECT_FALSE(window.control(Control::HilfePanel)->isVisible());

    button(window, Control::ButFunktionWaehlen)->click();
    EXPECT_TRUE(window.control(Control::PanelGroupFu)->isVisible());
    EXPECT_TRUE(window.control(Control::Fu5)->isVisible());
    EXPECT_TRUE(button(window, Control::Fu5)->text().contains(QStringLiteral("4.3 x")));
    QTest::mouseClick(window.control(Control::Fu3), Qt::LeftButton, {}, QPoint(8, 8));
    button(window, Control::ButOK)->click();
    EXPECT_FALSE(window.control(Control::PanelGroupFu)->isVisible());
    EXPECT_EQ(window.core().s.FunktionsNummer, 3);

    // The picture's context menu copies the picture.
    QWidget* box = window.control(Control::ZeichenFlaeche1);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_FALSE(box->actions().isEmpty());
    box->actions().first()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              window.core().ZeichenFlaeche1.image().convertToFormat(QImage::Format_RGB32));
}

// A click before the rest is built (never shown here) builds it at once, and
// the creation captions kept for it arrive.
TEST(PutOffWindow, NeedBeforeTheFirstPaintBuildsAtOnce)
{
    MainWindow window(nullptr, {.putOff = true});
    ASSERT_FALSE(window.complete());
    button(window, Control::ButStart2)->click();
    EXPECT_TRUE(window.complete());
    EXPECT_FALSE(window.control(Control::LabelTitel)->isHidden());
    MainWindow atOnce;
    EXPECT_EQ(button(window, Control::Fu5)->text(), button(atOnce, Control::Fu5)->text());
    EXPECT_FALSE(button(window, Control::Fu5)->text().isEmpty());
}
