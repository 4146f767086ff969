// SPDX-License-Identifier: GPL-3.0-or-later
// Everything by keyboard: Tab reaches every control that can be used, once
// per round; the picture's menu opens by Shift+F10 with every entry; the
// focus is visible at design scales 1 and 1.5.
#include "window_fixture.h"

#include "app/menus/earmenu.h"
#include "app/window/windowscale.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <set>

namespace {

class Keyboard : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        showWindow();
        QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    }

    // The controls a student can use now: shown, enabled, taking the focus by Tab.
    std::set<QString> usable() const
    {
        std::set<QString> names;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()
                && w->window() == window.get() && !w->objectName().startsWith(QLatin1String("qt_")))
                names.insert(w->objectName());
        }
        return names;
    }

    // Focus names along Tab (or Shift+Tab) until the start comes round again.
    QStringList round(bool back)
    {
        QWidget* start = QApplication::focusWidget();
        QStringList seen;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* now = QApplication::focusWidget();
            if (now == start)
                break;
            seen << (now ? now->objectName() : QStringLiteral("(none)"));
        }
        return seen;
    }

    // Tabs on until `name` has the focus; false if a whole round misses it.
    bool tabTo(const char* name)
    {
        for (int i = 0; i < 80; ++i) {
            QWidget* now = QApplication::focusWidget();
            if (now && now->objectName() == QLatin1String(name))
                return true;
            QTest::keyClick(now ? now : window.get(), Qt::Key_Tab);
        }
        return false;
    }

    // Changed pixels of `w` with the focus against without it.
    static int focusMark(QWidget* w, QWidget* elsewhere)
    {
        elsewhere->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage without = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage with = w->grab().toImage();
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        return changed;
    }
};

TEST_F(Keyboard, TheFunctionPanelByKeysAlone)
{
    ASSERT_TRUE(tabTo("ButFunktionWaehlen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(find("PanelGroupFu")->isVisible());
    // The next Tab goes into the panel: one stop for the functions (the
    // arrows walk them), then every box and button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* radio = QApplication::focusWidget();
    ASSERT_NE(radio, nullptr);
    ASSERT_TRUE(find("PanelGroupFu")->isAncestorOf(radio));
    ASSERT_TRUE(radio->objectName().startsWith(QLatin1String("Fu"))) << radio->objectName().toStdString();
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(seen, QStringList({radio->objectName(), "EditFormel", "EditVon", "EditBis", "ButOK", "ButAbbrechen"}));

    // The arrows walk the functions; the one reached is chosen.
    ASSERT_TRUE(tabTo(radio->objectName().toLatin1().constData()));
    for (int i = 0; i < 5 && QApplication::focusWidget() != find("Fu1"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), find("Fu1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), find("Fu3"));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(find("Fu3"))->isChecked());
    EXPECT_GT(focusMark(find("Fu3"), find("ButOK")), 10);
    EXPECT_GT(focusMark(find("ButOK"), find("Fu3")), find("ButOK")->width());
    find("Fu3")->setFocus(Qt::TabFocusReason);

    ASSERT_TRUE(tabTo("ButOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(find("PanelGroupFu")->isVisible());
    EXPECT_EQ(window->core().s.FunktionsNummer, 3);
    // Back in the lesson, the keys move the skier again.
    QWidget* after = QApplication::focusWidget();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->isVisible());
    EXPECT_EQ(after, find("ListBoxTaste"));
    const double xo = window->core().s.Xo;
    QTest::keyClick(after, Qt::Key_Left);
    EXPECT_LT(window->core().s.Xo, xo);
}

TEST_F(Keyboard, TheHelpPanelByKeysAlone)
{
    ASSERT_TRUE(tabTo("ButHilfe"));
    EXPECT_GT(focusMark(find("ButHilfe"), find("ButRechts")), find("ButHilfe")->width());
    ASSERT_TRUE(tabTo("ButHilfe"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(find("HilfePanel")->isVisible());
    // The next Tab goes to the help text, to be read (and scrolled) by keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), find("Memo2"));
    EXPECT_GT(focusMark(find("Memo2"), find("ButHilfeZurueck")), find("Memo2")->width());
    // Tab leaves the text rather than typing into it.
    const QString help = qobject_cast<QPlainTextEdit*>(find("Memo2"))->toPlainText();
    QTest::keyClick(find("Memo2"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find("ButHilfeZurueck"));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(find("Memo2"))->toPlainText(), help);
    EXPECT_GT(focusMark(find("ButHilfeZurueck"), find("Memo2")), find("ButHilfeZurueck")->width());
    ASSERT_TRUE(tabTo("ButHilfeZurueck"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(find("HilfePanel")->isVisible());
    QWidget* after = QApplication::focusWidget();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->isVisible());
    const double xo = window->core().s.Xo;
    QTest::keyClick(after, Qt::Key_Right);
    EXPECT_GT(window->core().s.Xo, xo);
}

TEST_F(Keyboard, TabReachesEveryUsableControlOncePerRoundBothWays)
{
    ASSERT_EQ(QApplication::focusWidget(), find("ListBoxTaste"));
    const QStringList forward = round(false);
    const QStringList backward = round(true);
    std::set<QString> reached(forward.begin(), forward.end());
    reached.insert(QStringLiteral("ListBoxTaste"));
    EXPECT_EQ(reached, usable());
    EXPECT_EQ(std::size_t(forward.size()), reached.size() - 1) << forward.join(QLatin1Char(' ')).toStdString();
    QStringList reversed(backward.rbegin(), backward.rend());
    EXPECT_EQ(reversed, forward);
    // The slope box and its check are on the way.
    EXPECT_TRUE(forward.contains(QStringLiteral("EditSteigung")));
    EXPECT_TRUE(forward.contains(QStringLiteral("ButSteigungPruefen")));
}

TEST_F(Keyboard, ShiftF10OpensThePicturesMenuWithEveryEntry)
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    entries << a->text();
            menu->close();
        }
    });
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_F10, Qt::ShiftModifier);
    for (const char* entry : {"Ton", "Kurve anhören", "Ableitung anhören", "Vorlesen", "Wo bin ich?"})
        EXPECT_TRUE(entries.contains(QString::fromUtf8(entry))) << entry << " in " << entries.join('|').toStdString();
    EXPECT_TRUE(entries.contains(QString::fromUtf8("Lektion öffnen …"))) << entries.join('|').toStdString();
    // The menu's key is the window's: no lesson command ran.
    EXPECT_DOUBLE_EQ(window->core().s.Xo, 10);
}

TEST_F(Keyboard, TheFocusIsVisibleAtScalesOneAndOneAndAHalf)
{
    for (double k : {1.0, 1.5}) {
        SCOPED_TRACE(k);
        window->windowScale().setFixedScale(k);
        QApplication::processEvents();
        QWidget* button = find("ButRechts");
        find("ListBoxTaste")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage without = button->grab().toImage();
        for (int i = 0; i < 60 && !button->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(button->hasFocus());
        const QImage with = button->grab().toImage();
        ASSERT_EQ(with.size(), without.size());
        // A focus mark is a ring of changed pixels, not a single dot.
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        EXPECT_GT(changed, with.width()) << "changed pixels: " << changed;
    }
}

}  // namespace
