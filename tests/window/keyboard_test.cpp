// SPDX-License-Identifier: GPL-3.0-or-later
// Everything by keyboard: Tab reaches every control that can be used, once
// per round; the picture's menu opens by Shift+F10 with every entry; the
// focus is visible at design scales 1 and 1.5.
#include "window_fixture.h"

#include "app/earmenu.h"
#include "app/windowscale.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTimer>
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
};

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
