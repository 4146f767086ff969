// SPDX-License-Identifier: GPL-3.0-or-later
// Focus, accessibility, stacking, pictures and clicks of the main window.
#include "window_fixture.h"

#include "app/window/layout.h"
#include "app/window/startpicture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QResource>
#include <QTimer>

namespace {

// Position among the parent's children, which is Qt's stacking order: a later sibling is painted
// above an earlier one. Indices can be compared only between widgets of the same parent, and the
// widget must have one. The cast is there because the child list holds non-const pointers.
int stackIndex(const QWidget* w)
{
    return w->parentWidget()->children().indexOf(const_cast<QWidget*>(w));
}

// Asks the accessibility interface, as a screen reader does, and not the widget's accessibleName
// property, which may be empty while the interface falls back to the visible text. Without an
// interface the result is a null string.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

TEST_F(WindowTest, FocusIsOnListBoxTasteWhenFirstShown)
{
    showWindow();
    EXPECT_EQ(QApplication::focusWidget(), find("ListBoxTaste"));
}

TEST_F(WindowTest, FocusReturnsToListBoxTasteAfterAMessage)
{
    showWindow();
    auto* button = find("ButStart1");
    button->setFocus();
    // The focus must really have left ListBoxTaste first, or the last check would pass without
    // anything having moved it back.
    ASSERT_EQ(QApplication::focusWidget(), button);
    bool sawBox = false;
    // showMessage blocks until the box is closed, so the timer has to be set before the call. It
    // fires inside the box's own event loop, looks at the text and the single button, and accepts
    // the box to let the test go on.
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sawBox = box->text() == QStringLiteral("Hallo") && box->buttons().size() == 1;
            box->accept();
        }
    });
    window->ui().showMessage(QStringLiteral("Hallo"));
    QApplication::processEvents();
    EXPECT_TRUE(sawBox);
    // The window's focused control, whether or not the platform gave the
    // window its activation back yet.
    EXPECT_EQ(window->focusWidget(), find("ListBoxTaste"));
}

TEST_F(WindowTest, AccessibleNamesAreTheCaptionsAndFollowChanges)
{
    for (const ControlSpec& s : controlTable()) {
        QWidget* w = window->control(s.id);
        // The picture has no caption; screen readers hear what it is.
        const QString want = s.id == Control::ZeichenFlaeche1 ? QStringLiteral("Zeichenfläche")
                                                               : window->ui().caption(s.id);
        EXPECT_EQ(accessibleName(w), want) << s.name;
    }
    // A literal caption beside the loop: the loop alone would also pass if the name and the
    // caption were both empty.
    EXPECT_EQ(accessibleName(find("ButStart2")),
              QStringLiteral("Wie erkennt man den Verlauf einer Skipiste: Die Ableitungsfunktion"));
    window->ui().setCaption(Control::ButTalwedler, QStringLiteral("Talwedler setzen"));
    EXPECT_EQ(accessibleName(find("ButTalwedler")), QStringLiteral("Talwedler setzen"));
    // The text is set on the widget itself, past ui(), and the accessible name must still follow
    // it.
    qobject_cast<QLineEdit*>(find("EditSteigung"))->setText(QStringLiteral("1,5"));
    EXPECT_EQ(accessibleName(find("EditSteigung")), QStringLiteral("1,5"));
}

TEST_F(WindowTest, BeforeALessonOnlyTheStartButtonsAreUsable)
{
    showWindow();
    int enabledShown = 0;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // isVisibleTo leaves out buttons on hidden panels, whatever the state of the window
        // itself. SpeedButton1 is excepted by name because it is enabled but does nothing when
        // clicked.
        if (b->isEnabled() && b->isVisibleTo(window.get()) && b->objectName() != QLatin1String("SpeedButton1")) {
            ++enabledShown;
            EXPECT_TRUE(b->objectName().startsWith(QLatin1String("ButStart"))) << qPrintable(b->objectName());
        }
    }
    // The count keeps the loop honest: with no usable button at all, its inner check would never
    // run.
    EXPECT_EQ(enabledShown, 2);
    EXPECT_FALSE(find("EditSteigung")->isEnabled());
    EXPECT_FALSE(find("LabelGiban")->isEnabled());

    // A click on a disabled command changes nothing.
    QTest::mouseClick(find("ButTalwedler"), Qt::LeftButton);
    QTest::mouseClick(find("ButRechts"), Qt::LeftButton);
    QTest::mouseClick(find("EditSteigung"), Qt::LeftButton);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(find("ButTalwedler"))->text(), QStringLiteral("Talwedler löschen"));
    EXPECT_FALSE(window->core().s.TalwedlerSichtbar);
    EXPECT_EQ(window->core().s.Xo, 0.0);
    // A left click into the enabled edit box would turn the key preview off; on the disabled one
    // it stays on.
    EXPECT_TRUE(window->ui().keyPreview());
    EXPECT_EQ(qobject_cast<QListWidget*>(find("ListBoxTaste"))->count(), 0);
}

TEST_F(WindowTest, PaintBoxesAndLabelsLieBelowPanelsAndOtherControls)
{
    // Both start values lie beyond any real index, so the first control of each kind replaces
    // them. With labels at 3 and 7 and other controls at 9 and 12, the comparison is 7 < 9, which
    // covers every pair at once.
    int highestLow = -1;
    int lowestHigh = 1 << 30;
    for (const ControlSpec& s : controlTable()) {
        // Controls inside a panel have indices among that panel's children, which mean nothing
        // beside those of the window's direct controls.
        if (s.parent >= 0)
            continue;
        const int at = stackIndex(window->control(s.id));
        if (s.kind == ControlKind::PaintBox || s.kind == ControlKind::Label)
            highestLow = std::max(highestLow, at);
        else
            lowestHigh = std::min(lowestHigh, at);
    }
    EXPECT_LT(highestLow, lowestHigh);
    EXPECT_LT(stackIndex(find("StartPanel")), stackIndex(find("PanelGroupFu")));
    EXPECT_LT(stackIndex(find("PanelGroupFu")), stackIndex(find("HilfePanel")));
    // The last child is the topmost, so the help panel covers all its siblings when it is shown.
    EXPECT_EQ(stackIndex(find("HilfePanel")), find("HilfePanel")->parentWidget()->children().size() - 1);
    // On the function panel the exponent labels lie below the radio buttons.
    EXPECT_LT(stackIndex(find("Label2")), stackIndex(find("Fu1")));
}

TEST_F(WindowTest, PictureButtonShowsTheCentreOfTheStartPicture)
{
    QWidget* button = find("SpeedButton1");
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    const QImage picture = makeStartPicture();
    ASSERT_EQ(picture.size(), QSize(640, 360));
    const QImage shown = button->grab().toImage();
    // The picture is larger by 31 columns and 9 rows. Half of each, rounded down, gives the offset
    // of 15 and 4 used below.
    ASSERT_EQ(shown.size(), QSize(609, 351));
    // Centred: the button's column x shows picture column x + 15, row y row y + 4.
    for (QPoint p : {QPoint(100, 60), QPoint(304, 175), QPoint(500, 300), QPoint(20, 20)})
        EXPECT_EQ(QColor(shown.pixel(p)), QColor(picture.pixel(p + QPoint(15, 4)))) << p.x() << "," << p.y();
}

// The picture shown at start is the one drawn at build time, pixel for pixel
// what the drawing code makes now; other scales are drawn.
TEST(StartPicture, BuiltInPictureIsTheDrawnOne)
{
    const QImage builtIn = startPicture(1.0);
    const QResource resource(QStringLiteral(":/app/startpicture.rgb32"));
    ASSERT_TRUE(resource.isValid());
    // This compares addresses, not pixels: the image must use the resource's bytes in place,
    // without a copy. constBits is needed here, since bits() could detach the image and give
    // another address.
    EXPECT_EQ(builtIn.constBits(), resource.data());
    EXPECT_EQ(builtIn, makeStartPicture(1.0));
    const QImage larger = startPicture(1.5);
    // 640 × 1.5 = 960 and 360 × 1.5 = 540.
    EXPECT_EQ(larger.size(), QSize(960, 540));
    EXPECT_EQ(larger, makeStartPicture(1.5));
}

TEST_F(WindowTest, PictureButtonClickDoesNothing)
{
    showWindow();
    QWidget* focused = QApplication::focusWidget();
    QTest::mouseClick(find("SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_FALSE(find("StartPanel")->isHidden());
    EXPECT_EQ(window->core().s.FunktionsNummer, 0);
}

TEST_F(WindowTest, PaintBoxShowsTheSurfaceImage)
{
    // A reference, so the box is drawn into the window's own surface; a copy would leave the
    // screen unchanged.
    Surface& surface = window->core().ZeichenFlaeche1;
    surface.Kasten(10, 20, 200, 120, 0xFF0000FF);
    window->ui().surfaceChanged();
    const QImage shown = find("ZeichenFlaeche1")->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(833, 706));
    for (QPoint p : {QPoint(50, 50), QPoint(5, 5), QPoint(832, 705)})
        EXPECT_EQ(QColor(shown.pixel(p)), QColor(surface.pixel(p.x(), p.y()))) << p.x() << "," << p.y();
    // Inside the box against outside it. Without this, a surface on which nothing was drawn would
    // pass the comparisons above.
    EXPECT_NE(QColor(shown.pixel(50, 50)), QColor(shown.pixel(5, 5)));
}

TEST_F(WindowTest, ClickIntoTheEditBoxTurnsKeyPreviewOff)
{
    showWindow();
    // Before a lesson the edit box is disabled and would not take the click.
    window->ui().setEnabled(Control::EditSteigung, true);
    // Another button is no click: the key commands stay on.
    QTest::mouseClick(find("EditSteigung"), Qt::MiddleButton);
    EXPECT_TRUE(window->ui().keyPreview());
    QTest::mouseClick(find("EditSteigung"), Qt::LeftButton);
    EXPECT_FALSE(window->ui().keyPreview());
}

TEST_F(WindowTest, FunctionRadioClickSetsTheFunctionNumber)
{
    window->ui().setVisible(Control::PanelGroupFu, true);
    window->ui().setVisible(Control::Fu4, true);
    showWindow();
    // A radio button reacts only on its indicator and text, and the default click at the centre of
    // a wide widget can miss both. A point near the top left corner hits the indicator.
    QTest::mouseClick(find("Fu4"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(window->core().s.FunktionsNummer, 4);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(find("Fu4"))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(find("Fu1"))->isChecked());
}

TEST_F(WindowTest, StartButtonOpensLessonOne)
{
    showWindow();
    QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    EXPECT_TRUE(find("StartPanel")->isHidden());
    EXPECT_FALSE(find("LabelTitel")->isHidden());
    EXPECT_TRUE(find("ButRechts")->isEnabled());
    EXPECT_FALSE(find("ButFahren")->isEnabled());
    // The list was empty before the lesson; exactly one entry shows that the start was logged
    // once.
    EXPECT_EQ(window->ui().lines(Control::ListBoxTaste), QStringList{QStringLiteral("Start")});
    // The clicked button has gone with its panel, so the focus must be given to the key list for
    // the key commands to work.
    EXPECT_EQ(QApplication::focusWidget(), find("ListBoxTaste"));
    EXPECT_EQ(qobject_cast<QLabel*>(find("LabelGiban"))->text(),
              QStringLiteral("Gib die Durchschnitts-Steigung an:"));
    EXPECT_EQ(accessibleName(find("LabelGiban")), QStringLiteral("Gib die Durchschnitts-Steigung an:"));
    // The first picture is on the screen, and it is more than the background.
    const QImage shown = find("ZeichenFlaeche1")->grab().toImage();
    const Surface& surface = window->core().ZeichenFlaeche1;
    int drawn = 0;
    for (QPoint p : {QPoint(100, 100), QPoint(400, 300), QPoint(700, 500), QPoint(20, 650)}) {
        EXPECT_EQ(QColor(shown.pixel(p)), QColor(surface.pixel(p.x(), p.y()))) << p.x() << "," << p.y();
        // Adds 1 for each point that differs from the background. One of the four is enough, but
        // with none a blank surface, faithfully shown, would pass the comparisons.
        drawn += surface.pixel(p.x(), p.y()) != color::Background;
    }
    EXPECT_GT(drawn, 0);
}

TEST_F(WindowTest, LabelsGrowToShowALongerCaption)
{
    window->ui().setCaption(Control::Erfolgsmeldung2, QStringLiteral("Versuchs nochmal ..."));
    auto* label = qobject_cast<QLabel*>(find("Erfolgsmeldung2"));
    EXPECT_GE(label->width(), label->sizeHint().width());
    // The label grows to the right and downwards only; its top left corner stays where the layout
    // put it.
    EXPECT_EQ(label->pos(), QPoint(847, 199));
}
