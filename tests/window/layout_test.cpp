// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls against the designed layout, written out here on
// their own so that a slip in the layout table shows up.
#include "window_fixture.h"

#include "draw/fonts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>
#include <map>
#include <vector>

namespace {

// Compares the finished window with tables that give each control's parent, place, text, font,
// state and tab number. checkRow() takes one table row, finds the widget by its object name and
// tests each property, with small helpers that choose the text and font family to expect. Two
// tests run it over the designed controls and the own function's controls, and the tab order test
// merges both tables. The remaining tests cover focus, the help text, the empty lists and labels,
// and the window itself.
const char* const NoText = nullptr;
// Recognised by its address, not its content, so a row must name this constant; the real text then
// comes from onCreateTexts.
const char* const OnCreateText = "\x01";

// Rows fill these fields by position, so a field added or moved here means changing every row in
// both tables.
struct Expected {
    const char* name;
    const char* parent;
    // Relative to the parent, not the window: ButOK at 158, 295 lies inside PanelGroupFu. For
    // labels, width and height are lower limits.
    int left, top, width, height;
    // NoText skips the text check, and an empty string demands an empty text. For panels and list
    // boxes this is the accessible name.
    const char* text;
    int pixelSize;
    bool bold, italic, red;
    // visible is the control's own flag, not whether it can be seen: Memo2 has true although its
    // parent HilfePanel starts hidden. checked may be true for radio buttons alone.
    bool visible, enabled, checked;
    // Counted separately within each parent, so ListBox1 and ButStart1 both have 0. With -1 the
    // control is left out of the tab order test.
    int tab;
};

const Expected expected[] = {
    {"ZeichenFlaeche1", "Form1", 8, 8, 833, 706, NoText, 11, false, false, false, true, true, false, -1},
    {"Zeichenflaeche2", "Form1", 8, 8, 833, 706, NoText, 11, false, false, false, false, true, false, -1},
    {"LabelGiban", "Form1", 847, 64, 149, 19, "Gib die Steigung ein:", 16, false, false, false, true, false, false, -1},
    {"Erfolgsmeldung1", "Form1", 847, 160, 85, 33, "", 27, false, false, false, true, true, false, -1},
    {"Erfolgsmeldung2", "Form1", 847, 199, 85, 33, "", 27, false, false, false, true, true, false, -1},
    {"LabelTitel", "Form1", 847, 8, 192, 33, "Pistenzauber", 27, true, true, false, false, true, false, -1},
    {"ZoomLabel1", "Form1", 847, 244, 260, 29, "Du kannst jetzt zoomen,", 24, false, false, true, false, true, false, -1},
    {"ZoomLabel2", "Form1", 847, 279, 207, 29, "um mehr zu sehen!", 24, false, false, true, false, true, false, -1},
    {"ListBox1", "Form1", 847, 600, 228, 63, "", 11, false, false, false, true, true, false, 0},
    {"ButPunkteZusammen", "Form1", 847, 362, 138, 25, "Punkte Zusammen", 11, false, false, false, true, false, false, 1},
    {"ButPunkteAuseinander", "Form1", 991, 362, 138, 25, OnCreateText, 11, false, false, false, true, false, false, 2},
    {"ButRechts", "Form1", 991, 331, 138, 25, OnCreateText, 11, false, false, false, true, false, false, 3},
    {"ButLinks", "Form1", 847, 331, 138, 25, OnCreateText, 11, false, false, false, true, false, false, 4},
    {"ButZoomen", "Form1", 847, 393, 138, 25, "Zoomen", 11, false, false, false, true, false, false, 5},
    {"ButZurueckzoomen", "Form1", 991, 393, 138, 25, OnCreateText, 11, false, false, false, true, false, false, 6},
    {"ButTalwedler", "Form1", 847, 424, 138, 25, "Talwedler löschen", 11, false, false, false, true, false, false, 7},
    {"ButVerlaengerung", "Form1", 991, 424, 138, 25, "Verlängerung löschen", 11, false, false, false, true, false, false, 8},
    {"ButAusgangsposition", "Form1", 847, 486, 138, 25, "Ausgangsposition", 11, false, false, false, true, false, false, 9},
    {"ButZentrieren", "Form1", 847, 455, 138, 25, "Zentrieren", 11, false, false, false, true, false, false, 10},
    {"ButRunden", "Form1", 991, 455, 138, 25, "Runden", 11, false, false, false, true, false, false, 11},
    {"ButSpiegeln", "Form1", 991, 486, 138, 25, "Dreieck spiegeln", 11, false, false, false, true, false, false, 12},
    {"EditSteigung", "Form1", 847, 96, 121, 27, "0", 16, false, false, false, true, false, false, 13},
    {"ButSteigungPruefen", "Form1", 847, 129, 121, 25, "Steigung prüfen", 11, false, false, false, true, false, false, 14},
    {"ButFunktionWaehlen", "Form1", 847, 517, 138, 25, "Funktion auswählen", 11, false, false, false, true, false, false, 15},
    {"ButFahren", "Form1", 991, 517, 138, 25, "Fahren lassen", 11, false, false, false, true, false, false, 16},
    {"StartPanel", "Form1", 24, 38, 745, 609, "", 11, false, false, false, true, true, false, 17},
    {"SpeedButton1", "StartPanel", 24, 87, 609, 351, NoText, 11, false, false, false, true, true, false, -1},
    {"Label9", "StartPanel", 24, 22, 477, 59, "Pistenzauber", 48, true, false, false, true, true, false, -1},
    {"ButStart1", "StartPanel", 24, 456, 617, 25, "Wie steil ist eine Skipiste : Berechnung der Monetansteigung", 16, true, false, false, true, true, false, 0},
    {"ButStart2", "StartPanel", 24, 496, 617, 25, "Wie erkennt man den Verlauf einer Skipiste: Die Ableitungsfunktion", 16, true, false, false, true, true, false, 1},
    {"PanelGroupFu", "Form1", 48, 38, 265, 351, "", 11, false, false, false, false, true, false, 18},
    {"Label7", "PanelGroupFu", 24, 30, 197, 16, "Wähle eine neue Funktion aus:", 13, true, false, false, false, true, false, -1},
    {"Label2", "PanelGroupFu", 110, 53, 6, 13, "2", 11, false, false, false, false, true, false, -1},
    {"Label3", "PanelGroupFu", 102, 83, 72, 13, "    3                2", 11, false, false, false, false, true, false, -1},
    {"Label4", "PanelGroupFu", 90, 113, 42, 13, "     5     3", 11, false, false, false, false, true, false, -1},
    {"Label5", "PanelGroupFu", 87, 143, 6, 13, "3", 11, false, false, false, false, true, false, -1},
    {"Label6", "PanelGroupFu", 87, 173, 6, 13, "2", 11, false, false, false, false, true, false, -1},
    {"Fu2", "PanelGroupFu", 24, 90, 241, 17, "   f(x) = - 0,2 x  + 0,585 x  + 0,5", 11, false, false, false, false, true, false, 0},
    {"Fu3", "PanelGroupFu", 24, 120, 241, 17, "   f(x) = 0,6 x  - x ", 11, false, false, false, false, true, false, 1},
    {"Fu1", "PanelGroupFu", 24, 60, 113, 17, "  f(x) = 0,02 x", 11, false, false, false, false, true, true, 2},
    {"Fu4", "PanelGroupFu", 24, 150, 241, 17, "   f(x) = x", 11, false, false, false, false, true, false, 3},
    {"Fu5", "PanelGroupFu", 24, 180, 241, 17, OnCreateText, 11, false, false, false, false, true, false, 4},
    {"ButOK", "PanelGroupFu", 158, 295, 75, 25, "OK", 11, false, false, false, false, true, false, 9},
    {"ListBoxTaste", "Form1", 847, 669, 228, 36, "", 11, false, false, false, true, true, false, 19},
    {"ButHilfe", "Form1", 847, 548, 138, 25, "Hilfe", 11, false, false, false, true, false, false, 20},
    {"HilfePanel", "Form1", 72, 23, 737, 666, "HilfePanel", 11, false, false, false, false, true, false, 21},
    {"Memo2", "HilfePanel", 8, 15, 713, 602, NoText, 13, false, false, false, true, true, false, 0},
    {"ButHilfeZurueck", "HilfePanel", 8, 630, 75, 25, "Zurück", 11, false, false, false, true, true, false, 1},
};

// The own function's controls below the five built-in functions.
const Expected ownFunctionRows[] = {
    {"Fu6", "PanelGroupFu", 24, 210, 241, 17, "   Eigene Funktion", 11, false, false, false, false, true, false, 5},
    {"LabelFormel", "PanelGroupFu", 42, 236, 36, 13, "f(x) =", 11, false, false, false, false, true, false, -1},
    {"EditFormel", "PanelGroupFu", 84, 232, 165, 21, "", 11, false, false, false, false, true, false, 6},
    {"LabelVon", "PanelGroupFu", 42, 262, 24, 13, "von", 11, false, false, false, false, true, false, -1},
    {"EditVon", "PanelGroupFu", 84, 258, 60, 21, "", 11, false, false, false, false, true, false, 7},
    {"LabelBis", "PanelGroupFu", 160, 262, 20, 13, "bis", 11, false, false, false, false, true, false, -1},
    {"EditBis", "PanelGroupFu", 189, 258, 60, 21, "", 11, false, false, false, false, true, false, 8},
    {"ButAbbrechen", "PanelGroupFu", 77, 295, 75, 25, "Abbrechen", 11, false, false, false, false, true, false, 10},
};

// Texts that the window's creation puts in; the arrows stand for the DOS
// characters 27, 26 and 24.
const std::map<QString, QString> onCreateTexts = {
    {"ButLinks", QString::fromUtf8("Links , ( \u2190 )")},
    {"ButRechts", QString::fromUtf8("Rechts , ( \u2192 )")},
    {"ButPunkteAuseinander", QString::fromUtf8("Punkte Auseinander, ( \u2191 )")},
    {"ButZurueckzoomen", QString::fromUtf8("Zurückzoomen, ( Bild \u2191 )")},
    {"Fu5", QStringLiteral("   f(x) = x  - 4.3 x - 0.1 * |x - 2| + 1.6")},
};

// Compared character by character, so the spaces at some line ends belong to the text and must
// survive editing. An empty string is a blank line in the memo.
const char* const helpText[] = {
    "Folgende Befehle stehen zur Verfügung:",
    "",
    "Links (Cursor links): Der Talwedler wird auf der Piste weiter nach Links bewegt.",
    "Der Abstand der beiden Stellen X und Xo ändert sich dabei nicht.",
    "",
    "Rechts (Cursor rechts): Der Talwedler wird auf der Piste weiter nach Rechts bewegt.",
    "Der Abstand der beiden Stellen X und Xo ändert sich dabei nicht.",
    "",
    "Punkte Zusammen (Cursor runter): Die Stellen des Steigungsdreicks X und Xo rücken näher zusammen. ",
    "Xo ändert sich dabei nicht, X rückt näher an das Xo heran.",
    "",
    "Punkte Auseinander (Cursor hoch): Die Stellen des Steigungsdreicks X und Xo rücken ",
    "weiter auseinanderer. Xo ändert sich dabei nicht, X rückt weiter von Xo ab.",
    "",
    "Zoomen (Bild hoch): Der sichtbare Pistenausschnitt wird verkleinert,",
    "der Talwedler wird dadurch vergrößert dargestellt.",
    "",
    "Zurückzoomen (Bild runter): Der sichtbare Pistenausschnitt wird wieder vergrößert,",
    "der Talwedler wird dadurch verkleinert dargestellt.",
    "",
    "Talwedler löschen/ Talwedler zeigen: Die Darstellung des Talwedlers auf der Piste wird aus- bzw. eingeschaltet.",
    "",
    "Verlängerung löschen: Die Darstellung der Verlängerung der Skier als Sekante bzw. Tangente ",
    "wird aus- oder eingeschaltet.",
    "",
    "Zentrieren: Der Talwedler rückt in die Mitte des Bildschirms",
    "",
    "Runden: Nach starker Vergrößerung kann die Koordinate wieder gerundet werden, ",
    "wenn man zu einem größeren Steigungsdreieck zurückkehren will.",
    "",
    "Ausgangsposition: Die Darstellung des Talwedlers kehrt zur sprünglichen Position und Größe zurück.",
    "",
    "Dreieck spiegeln: Wird benötigt, wenn die Stelle X links von Xo liegen soll.",
    "",
    "Funktion auswählen: Hier kann eine andere Funktion gewählt werden, auf der der Talwedler sich bewegt.",
    "",
    "Fahren lassen: Der Talwedler fährt die Piste herunter und wieder herauf.",
};

// Radio buttons and push buttons both come through the QAbstractButton branch. Any other widget
// gives an empty string, so callers ask hasText() first unless the row demands a text set at
// creation.
QString textOf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return QString();
}

// Chooses the size rule in checkRow(): labels may grow beyond the design, other controls must
// match it exactly.
bool isLabel(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) != nullptr;
}

// Must name the same classes as textOf(). A class listed here alone would always read as empty,
// and one listed there alone would be checked by its accessible name instead.
bool hasText(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QLineEdit*>(w);
}

// The title texts use the display faces, everything else Tahoma.
QString familyOf(const char* name)
{
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("LabelTitel"))
        return titleFontFamily();
    // The two start buttons count as title texts along with Label9, so they share its face at a
    // smaller size, 16 pixels against 48.
    if (n == QLatin1String("Label9") || n == QLatin1String("ButStart1") || n == QLatin1String("ButStart2"))
        return titleExtFontFamily();
    return windowFontFamily();
}

// One control against its row.
void checkRow(const Expected& e, const std::function<QWidget*(const char*)>& find)
{
    // All rows fail on the same source lines, so the trace is what tells which control a message
    // is about.
    SCOPED_TRACE(e.name);
    QWidget* w = find(e.name);
    // A fatal failure leaves this function only; the calling loop goes on, so one missing control
    // does not hide the results for the rest.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(e.parent));
    if (isLabel(w)) {
        // Labels size themselves to their caption, never below the design.
        EXPECT_EQ(w->pos(), QPoint(e.left, e.top));
        // LabelGiban, designed 149 pixels wide, may become wider if the font at hand needs more
        // room, but not narrower.
        EXPECT_GE(w->width(), e.width);
        EXPECT_GE(w->height(), e.height);
        // Growing must also be enough: a label smaller than its size hint would cut off its
        // caption.
        EXPECT_GE(w->width(), w->sizeHint().width());
    } else {
        EXPECT_EQ(w->geometry(), QRect(e.left, e.top, e.width, e.height));
    }

    // Tested before the general case, because this marker is not NoText either and would otherwise
    // be compared as if it were the caption.
    if (e.text == OnCreateText) {
        // at() throws for a name that is not in the map, so a row marked this way without an entry
        // there fails instead of passing against an empty text.
        EXPECT_EQ(textOf(w), onCreateTexts.at(QString::fromLatin1(e.name)));
    } else if (e.text != NoText && hasText(w)) {
        EXPECT_EQ(textOf(w), QString::fromUtf8(e.text));
    } else if (e.text != NoText) {
        // Panels and list boxes show no text of their own.
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(e.text));
    }

    const QFont f = w->font();
    // pixelSize() is -1 for a font set in points, so this also requires the size to be given in
    // pixels.
    EXPECT_EQ(f.pixelSize(), e.pixelSize);
    EXPECT_EQ(f.bold(), e.bold);
    EXPECT_EQ(f.italic(), e.italic);
    EXPECT_EQ(f.family(), familyOf(e.name));
    const QColor text = w->palette().color(QPalette::WindowText);
    // Pure red or not is all that is compared, so two other colours are not told apart.
    EXPECT_EQ(text == QColor(255, 0, 0), e.red);

    // isHidden() looks at the widget's own flag, so the result does not depend on the window being
    // shown.
    EXPECT_EQ(!w->isHidden(), e.visible);
    EXPECT_EQ(w->isEnabled(), e.enabled);
    // Fu1 is the function chosen at the start. For widgets of other kinds the row itself is
    // checked, since a true there could not be tested.
    if (auto* r = qobject_cast<QRadioButton*>(w))
        EXPECT_EQ(r->isChecked(), e.checked);
    else
        EXPECT_FALSE(e.checked);
}

}  // namespace

TEST_F(WindowTest, EveryControlHasItsDesignedPlaceTextFontAndState)
{
    // The table is the only list of controls here, so a row lost in editing would quietly drop a
    // check; the count has to change with the table.
    ASSERT_EQ(std::size(expected), 48u);
    for (const Expected& e : expected)
        checkRow(e, [this](const char* n) { return find(n); });
}

TEST_F(WindowTest, OwnFunctionControlsSitBelowTheFiveFunctions)
{
    // Fu6 at 210 carries on the 30-pixel step of the built-in functions, which run from 60 to 180.
    // Each row gets the same checks as in the first table.
    for (const Expected& e : ownFunctionRows)
        checkRow(e, [this](const char* n) { return find(n); });
    // Like the slope box, a formula box is named by what it holds.
    qobject_cast<QLineEdit*>(find("EditFormel"))->setText(QStringLiteral("0,5*x^2"));
    EXPECT_EQ(find("EditFormel")->accessibleName(), QStringLiteral("0,5*x^2"));
}

TEST_F(WindowTest, TabOrderFollowsTheDesignWithinEachParent)
{
    // Controls that take the focus by Tab, per parent, in their tab order.
    std::map<QString, std::vector<std::pair<int, QString>>> want;
    std::vector<Expected> rows(std::begin(expected), std::end(expected));
    // The tab numbers of PanelGroupFu are spread over both tables: ButOK has 9 in the first, while
    // 5 to 8 and 10 are in the second. Only the merged rows give the full order.
    rows.insert(rows.end(), std::begin(ownFunctionRows), std::end(ownFunctionRows));
    for (const Expected& e : rows) {
        QWidget* w = find(e.name);
        // Asking the widget as well drops those that have a number in the design but do not accept
        // Tab.
        if (e.tab >= 0 && (w->focusPolicy() & Qt::TabFocus))
            want[QString::fromLatin1(e.parent)].push_back({e.tab, QString::fromLatin1(e.name)});
    }
    std::map<QString, std::vector<QString>> got;
    std::map<QString, std::vector<QString>> sorted;
    // Pairs sort by tab number first, so the names come out in design order whatever the order of
    // the table rows.
    for (auto& [parent, rows] : want) {
        std::sort(rows.begin(), rows.end());
        for (auto& r : rows)
            sorted[parent].push_back(r.second);
    }
    // Walk the focus chain once around, starting at ListBox1.
    QWidget* start = find("ListBox1");
    QWidget* w = start;
    // The focus chain is a ring, so the walk ends when it is back at start; the test comes last
    // because w equals start at the beginning.
    do {
        // The window has no parent and yields an empty name, which no row uses, so parentWidget()
        // is not followed when null. Inner parts of a control, such as a list's viewport, drop out
        // because their parent is not in want.
        if (want.count(w->parentWidget() ? w->parentWidget()->objectName() : QString())
            && (w->focusPolicy() & Qt::TabFocus))
            got[w->parentWidget()->objectName()].push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != start);
    // Only the order within each parent is compared, not how the parents follow one another. A
    // control that takes Tab under one of these parents without a numbered row makes the lists
    // differ too.
    EXPECT_EQ(got, sorted);
    EXPECT_EQ(sorted["Form1"].front(), QStringLiteral("ListBox1"));
    // Fu2 has tab number 0 although Fu1 stands above it in the panel, so the order is not simply
    // from top to bottom.
    EXPECT_EQ(sorted["PanelGroupFu"].front(), QStringLiteral("Fu2"));
}

TEST_F(WindowTest, PaintBoxesPictureButtonAndLabelsNeverTakeTheFocus)
{
    // NoFocus refuses both Tab and mouse clicks, so clicking one of these leaves the focus where
    // it was.
    for (const char* name : {"ZeichenFlaeche1", "Zeichenflaeche2", "SpeedButton1", "LabelGiban", "Label9"})
        EXPECT_EQ(find(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(WindowTest, MemoHoldsTheHelpTextLineByLineWithWordWrap)
{
    auto* memo = qobject_cast<QPlainTextEdit*>(find("Memo2"));
    ASSERT_NE(memo, nullptr);
    QStringList want;
    for (const char* line : helpText)
        want.append(QString::fromUtf8(line));
    // Ties the table to the 37 used below for cutting the memo's text; a line added to helpText
    // means changing these numbers together.
    ASSERT_EQ(want.size(), 37);
    // The commands' help as designed, then the own function's section.
    const QStringList shown = memo->toPlainText().split(QLatin1Char('\n'));
    // mid() returns fewer lines if the memo is too short, so the comparison fails without reading
    // past the end.
    EXPECT_EQ(shown.mid(0, 37), want);
    // Index 37 is the blank line after the commands. value() also gives an empty string for a
    // missing line, so it is the next check that proves the section is there.
    EXPECT_EQ(shown.value(37), QString());
    EXPECT_TRUE(shown.value(38).startsWith(QStringLiteral("Eigene Funktion:"))) << shown.value(38).toStdString();
    // Line numbers counted from 1, hence the subtraction. This tests the table itself, in case an
    // editor strips the spaces at the line ends.
    for (int line : {9, 12, 23, 28})
        EXPECT_TRUE(want[line - 1].endsWith(QLatin1Char(' '))) << line;
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(memo->isReadOnly());
}

TEST_F(WindowTest, ListBoxesAndVerdictLabelsStartEmpty)
{
    EXPECT_EQ(qobject_cast<QListWidget*>(find("ListBox1"))->count(), 0);
    EXPECT_EQ(qobject_cast<QListWidget*>(find("ListBoxTaste"))->count(), 0);
    for (const char* name : {"Erfolgsmeldung1", "Erfolgsmeldung2"}) {
        EXPECT_EQ(qobject_cast<QLabel*>(find(name))->text(), QString()) << name;
        // The accessible name has to be empty along with the text, or a screen reader could
        // announce a verdict before there is one.
        EXPECT_EQ(find(name)->accessibleName(), QString()) << name;
    }
}

TEST_F(WindowTest, WindowHasItsDesignedClientSizeBackgroundAndFont)
{
    // The same name stands as parent in the tables, so the rows for Form1 depend on it too.
    EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Talwedler")));
    EXPECT_EQ(window->size(), QSize(1184, 774));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(window->font().family(), windowFontFamily());
    // The same 11 pixels that the rows for ordinary buttons and lists expect.
    EXPECT_EQ(window->font().pixelSize(), 11);
}
