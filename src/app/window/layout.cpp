// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/layout.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using K = ControlKind;
using C = Control;

// The parent value of a control that lies directly in the window. Panels are named by their
// Control index, which is a table position from 0 up, so -1 cannot be mistaken for one.
constexpr int Window = -1;
// Panel indexes as plain ints, the type of ControlSpec::parent. A row with such a parent measures
// left and top from the panel's corner: ButStart1 at 24, 456 in StartPanel, itself at 24, 38, lies
// at 48, 494 in the window.
constexpr int Start = static_cast<int>(C::StartPanel);
// This panel's rows are not contiguous: Fu6, the formula fields and ButAbbrechen come after the
// help panel's rows. Code that looks for a panel's children has to compare parent, not rely on
// neighbouring rows. Tab numbers differ from table order too: ButOK has 9 although its row stands
// before that of Fu6, which has 5.
constexpr int GroupFu = static_cast<int>(C::PanelGroupFu);
// The children of this panel are marked Shown although the panel itself is Hidden, while those of
// PanelGroupFu are each marked Hidden. The flag in a row is thus the control's own, and says
// nothing about whether its parent can be seen.
constexpr int Help = static_cast<int>(C::HilfePanel);

// Fonts of the design; nullptr family means the window font.
constexpr FontSpec Plain{};
// The fields left out keep FontSpec's defaults: not bold, not italic, and the system's text
// colour. Since a family is named, scaledControl uses this pixel size and not the window font's
// height.
constexpr FontSpec Tahoma13{"Tahoma", 13};
constexpr FontSpec Tahoma13Bold{"Tahoma", 13, true};
constexpr FontSpec Tahoma16{"Tahoma", 16};
// The two false values are needed only to reach the colour, as the fields are filled by position.
// The colour is 0xAARRGGBB, here opaque red. Because plain 0 stands for the system colour, an
// explicit black has to be written with its alpha, 0xFF000000.
constexpr FontSpec Tahoma24Red{"Tahoma", 24, false, false, 0xFFFF0000};
constexpr FontSpec Tahoma27{"Tahoma", 27};
// The two true values are bold and italic, in that order.
constexpr FontSpec Title27{"Tekton Pro", 27, true, true};
constexpr FontSpec TitleExt48{"Tekton Pro Ext", 48, true};
constexpr FontSpec TitleExt16{"Tekton Pro Ext", 16, true};

// Names for the visible column. Each row has three bools in sequence, filled by position, so
// swapping visible and enabled would still compile; separate words for the first two make such a
// slip easy to see. The third, checked, is written as a bare bool and is true for Fu1 alone.
constexpr bool Shown = true, Hidden = false;
// Names for the enabled column. Buttons directly in the window start Off and those inside panels
// start On, so at the start, with StartPanel shown, its own buttons can be pressed but the
// lesson's cannot.
constexpr bool On = true, Off = false;

// Creation order; texts set at creation (OnCreate) are nullptr here.
const std::array<ControlSpec, ControlCount> table = {{
    {C::ZeichenFlaeche1, "ZeichenFlaeche1", K::PaintBox, Window, 8, 8, 833, 706, nullptr, Plain, Shown, On, false, -1},
    {C::Zeichenflaeche2, "Zeichenflaeche2", K::PaintBox, Window, 8, 8, 833, 706, nullptr, Plain, Hidden, On, false, -1},
    {C::LabelGiban, "LabelGiban", K::Label, Window, 847, 64, 149, 19, QT_TRANSLATE_NOOP("Layout", "Gib die Steigung ein:"), Tahoma16, Shown, Off, false, -1},
    {C::Erfolgsmeldung1, "Erfolgsmeldung1", K::Label, Window, 847, 160, 85, 33, "", Tahoma27, Shown, On, false, -1},
    {C::Erfolgsmeldung2, "Erfolgsmeldung2", K::Label, Window, 847, 199, 85, 33, "", Tahoma27, Shown, On, false, -1},
    {C::LabelTitel, "LabelTitel", K::Label, Window, 847, 8, 192, 33, QT_TRANSLATE_NOOP("Layout", "Pistenzauber"), Title27, Hidden, On, false, -1},
    {C::ZoomLabel1, "ZoomLabel1", K::Label, Window, 847, 244, 260, 29, QT_TRANSLATE_NOOP("Layout", "Du kannst jetzt zoomen,"), Tahoma24Red, Hidden, On, false, -1},
    {C::ZoomLabel2, "ZoomLabel2", K::Label, Window, 847, 279, 207, 29, QT_TRANSLATE_NOOP("Layout", "um mehr zu sehen!"), Tahoma24Red, Hidden, On, false, -1},
    {C::ListBox1, "ListBox1", K::ListBox, Window, 847, 600, 228, 63, "", Plain, Shown, On, false, 0},
    {C::ButPunkteZusammen, "ButPunkteZusammen", K::Button, Window, 847, 362, 138, 25, QT_TRANSLATE_NOOP("Layout", "Punkte Zusammen"), Plain, Shown, Off, false, 1},
    {C::ButPunkteAuseinander, "ButPunkteAuseinander", K::Button, Window, 991, 362, 138, 25, nullptr, Plain, Shown, Off, false, 2},
    {C::ButRechts, "ButRechts", K::Button, Window, 991, 331, 138, 25, nullptr, Plain, Shown, Off, false, 3},
    {C::ButLinks, "ButLinks", K::Button, Window, 847, 331, 138, 25, nullptr, Plain, Shown, Off, false, 4},
    {C::ButZoomen, "ButZoomen", K::Button, Window, 847, 393, 138, 25, QT_TRANSLATE_NOOP("Layout", "Zoomen"), Plain, Shown, Off, false, 5},
    {C::ButZurueckzoomen, "ButZurueckzoomen", K::Button, Window, 991, 393, 138, 25, nullptr, Plain, Shown, Off, false, 6},
    {C::ButTalwedler, "ButTalwedler", K::Button, Window, 847, 424, 138, 25, QT_TRANSLATE_NOOP("Layout", "Talwedler löschen"), Plain, Shown, Off, false, 7},
    {C::ButVerlaengerung, "ButVerlaengerung", K::Button, Window, 991, 424, 138, 25, QT_TRANSLATE_NOOP("Layout", "Verlängerung löschen"), Plain, Shown, Off, false, 8},
    {C::ButAusgangsposition, "ButAusgangsposition", K::Button, Window, 847, 486, 138, 25, QT_TRANSLATE_NOOP("Layout", "Ausgangsposition"), Plain, Shown, Off, false, 9},
    {C::ButZentrieren, "ButZentrieren", K::Button, Window, 847, 455, 138, 25, QT_TRANSLATE_NOOP("Layout", "Zentrieren"), Plain, Shown, Off, false, 10},
    {C::ButRunden, "ButRunden", K::Button, Window, 991, 455, 138, 25, QT_TRANSLATE_NOOP("Layout", "Runden"), Plain, Shown, Off, false, 11},
    {C::ButSpiegeln, "ButSpiegeln", K::Button, Window, 991, 486, 138, 25, QT_TRANSLATE_NOOP("Layout", "Dreieck spiegeln"), Plain, Shown, Off, false, 12},
    {C::EditSteigung, "EditSteigung", K::Edit, Window, 847, 96, 121, 27, "0", Tahoma16, Shown, Off, false, 13},
    {C::ButSteigungPruefen, "ButSteigungPruefen", K::Button, Window, 847, 129, 121, 25, QT_TRANSLATE_NOOP("Layout", "Steigung prüfen"), Plain, Shown, Off, false, 14},
    {C::ButFunktionWaehlen, "ButFunktionWaehlen", K::Button, Window, 847, 517, 138, 25, QT_TRANSLATE_NOOP("Layout", "Funktion auswählen"), Plain, Shown, Off, false, 15},
    {C::ButFahren, "ButFahren", K::Button, Window, 991, 517, 138, 25, QT_TRANSLATE_NOOP("Layout", "Fahren lassen"), Plain, Shown, Off, false, 16},
    {C::StartPanel, "StartPanel", K::Panel, Window, 24, 38, 745, 609, "", Plain, Shown, On, false, 17},
    {C::SpeedButton1, "SpeedButton1", K::PictureButton, Start, 24, 87, 609, 351, nullptr, Plain, Shown, On, false, -1},
    {C::Label9, "Label9", K::Label, Start, 24, 22, 477, 59, QT_TRANSLATE_NOOP("Layout", "Pistenzauber"), TitleExt48, Shown, On, false, -1},
    {C::ButStart1, "ButStart1", K::Button, Start, 24, 456, 617, 25,
     QT_TRANSLATE_NOOP("Layout", "Wie steil ist eine Skipiste : Berechnung der Monetansteigung"), TitleExt16, Shown, On, false, 0},
    {C::ButStart2, "ButStart2", K::Button, Start, 24, 496, 617, 25,
     QT_TRANSLATE_NOOP("Layout", "Wie erkennt man den Verlauf einer Skipiste: Die Ableitungsfunktion"), TitleExt16, Shown, On, false, 1},
    {C::PanelGroupFu, "PanelGroupFu", K::Panel, Window, 48, 38, 265, 351, "", Plain, Hidden, On, false, 18},
    {C::Label7, "Label7", K::Label, GroupFu, 24, 30, 197, 16, QT_TRANSLATE_NOOP("Layout", "Wähle eine neue Funktion aus:"), Tahoma13Bold, Hidden, On, false, -1},
    {C::Label2, "Label2", K::Label, GroupFu, 110, 53, 6, 13, "2", Plain, Hidden, On, false, -1},
    {C::Label3, "Label3", K::Label, GroupFu, 102, 83, 72, 13, "    3                2", Plain, Hidden, On, false, -1},
    {C::Label4, "Label4", K::Label, GroupFu, 90, 113, 42, 13, "     5     3", Plain, Hidden, On, false, -1},
    {C::Label5, "Label5", K::Label, GroupFu, 87, 143, 6, 13, "3", Plain, Hidden, On, false, -1},
    {C::Label6, "Label6", K::Label, GroupFu, 87, 173, 6, 13, "2", Plain, Hidden, On, false, -1},
    {C::Fu2, "Fu2", K::Radio, GroupFu, 24, 90, 241, 17, QT_TRANSLATE_NOOP("Layout", "   f(x) = - 0,2 x  + 0,585 x  + 0,5"), Plain, Hidden, On, false, 0},
    {C::Fu3, "Fu3", K::Radio, GroupFu, 24, 120, 241, 17, QT_TRANSLATE_NOOP("Layout", "   f(x) = 0,6 x  - x "), Plain, Hidden, On, false, 1},
    {C::Fu1, "Fu1", K::Radio, GroupFu, 24, 60, 113, 17, QT_TRANSLATE_NOOP("Layout", "  f(x) = 0,02 x"), Plain, Hidden, On, true, 2},
    {C::Fu4, "Fu4", K::Radio, GroupFu, 24, 150, 241, 17, QT_TRANSLATE_NOOP("Layout", "   f(x) = x"), Plain, Hidden, On, false, 3},
    {C::Fu5, "Fu5", K::Radio, GroupFu, 24, 180, 241, 17, nullptr, Plain, Hidden, On, false, 4},
    {C::ButOK, "ButOK", K::Button, GroupFu, 158, 295, 75, 25, QT_TRANSLATE_NOOP("Layout", "OK"), Plain, Hidden, On, false, 9},
    {C::ListBoxTaste, "ListBoxTaste", K::ListBox, Window, 847, 669, 228, 36, "", Plain, Shown, On, false, 19},
    {C::ButHilfe, "ButHilfe", K::Button, Window, 847, 548, 138, 25, QT_TRANSLATE_NOOP("Layout", "Hilfe"), Plain, Shown, Off, false, 20},
    {C::HilfePanel, "HilfePanel", K::Panel, Window, 72, 23, 737, 666, QT_TRANSLATE_NOOP("Layout", "HilfePanel"), Plain, Hidden, On, false, 21},
    {C::Memo2, "Memo2", K::Memo, Help, 8, 15, 713, 602, nullptr, Tahoma13, Shown, On, false, 0},
    {C::ButHilfeZurueck, "ButHilfeZurueck", K::Button, Help, 8, 630, 75, 25, QT_TRANSLATE_NOOP("Layout", "Zurück"), Plain, Shown, On, false, 1},
    {C::Fu6, "Fu6", K::Radio, GroupFu, 24, 210, 241, 17, QT_TRANSLATE_NOOP("Layout", "   Eigene Funktion"), Plain, Hidden, On, false, 5},
    {C::LabelFormel, "LabelFormel", K::Label, GroupFu, 42, 236, 36, 13, QT_TRANSLATE_NOOP("Layout", "f(x) ="), Plain, Hidden, On, false, -1},
    {C::EditFormel, "EditFormel", K::Edit, GroupFu, 84, 232, 165, 21, "", Plain, Hidden, On, false, 6},
    {C::LabelVon, "LabelVon", K::Label, GroupFu, 42, 262, 24, 13, QT_TRANSLATE_NOOP("Layout", "von"), Plain, Hidden, On, false, -1},
    {C::EditVon, "EditVon", K::Edit, GroupFu, 84, 258, 60, 21, "", Plain, Hidden, On, false, 7},
    {C::LabelBis, "LabelBis", K::Label, GroupFu, 160, 262, 20, 13, QT_TRANSLATE_NOOP("Layout", "bis"), Plain, Hidden, On, false, -1},
    {C::EditBis, "EditBis", K::Edit, GroupFu, 189, 258, 60, 21, "", Plain, Hidden, On, false, 8},
    // Leaves the panel with nothing changed; beside OK, so the panel keeps its size.
    {C::ButAbbrechen, "ButAbbrechen", K::Button, GroupFu, 77, 295, 75, 25, QT_TRANSLATE_NOOP("Layout", "Abbrechen"), Plain, Hidden, On, false, 10},
}};

// One entry per line; blank lines stay blank in every language.
constexpr const char* helpText[] = {
    QT_TRANSLATE_NOOP("Help", "Folgende Befehle stehen zur Verfügung:"),
    "",
    QT_TRANSLATE_NOOP("Help", "Links (Cursor links): Der Talwedler wird auf der Piste weiter nach Links bewegt."),
    QT_TRANSLATE_NOOP("Help", "Der Abstand der beiden Stellen X und Xo ändert sich dabei nicht."),
    "",
    QT_TRANSLATE_NOOP("Help", "Rechts (Cursor rechts): Der Talwedler wird auf der Piste weiter nach Rechts bewegt."),
    QT_TRANSLATE_NOOP("Help", "Der Abstand der beiden Stellen X und Xo ändert sich dabei nicht."),
    "",
    QT_TRANSLATE_NOOP("Help", "Punkte Zusammen (Cursor runter): Die Stellen des Steigungsdreicks X und Xo rücken näher zusammen. "),
    QT_TRANSLATE_NOOP("Help", "Xo ändert sich dabei nicht, X rückt näher an das Xo heran."),
    "",
    QT_TRANSLATE_NOOP("Help", "Punkte Auseinander (Cursor hoch): Die Stellen des Steigungsdreicks X und Xo rücken "),
    QT_TRANSLATE_NOOP("Help", "weiter auseinanderer. Xo ändert sich dabei nicht, X rückt weiter von Xo ab."),
    "",
    QT_TRANSLATE_NOOP("Help", "Zoomen (Bild hoch): Der sichtbare Pistenausschnitt wird verkleinert,"),
    QT_TRANSLATE_NOOP("Help", "der Talwedler wird dadurch vergrößert dargestellt."),
    "",
    QT_TRANSLATE_NOOP("Help", "Zurückzoomen (Bild runter): Der sichtbare Pistenausschnitt wird wieder vergrößert,"),
    QT_TRANSLATE_NOOP("Help", "der Talwedler wird dadurch verkleinert dargestellt."),
    "",
    QT_TRANSLATE_NOOP("Help", "Talwedler löschen/ Talwedler zeigen: Die Darstellung des Talwedlers auf der Piste wird aus- bzw. eingeschaltet."),
    "",
    QT_TRANSLATE_NOOP("Help", "Verlängerung löschen: Die Darstellung der Verlängerung der Skier als Sekante bzw. Tangente "),
    QT_TRANSLATE_NOOP("Help", "wird aus- oder eingeschaltet."),
    "",
    QT_TRANSLATE_NOOP("Help", "Zentrieren: Der Talwedler rückt in die Mitte des Bildschirms"),
    "",
    QT_TRANSLATE_NOOP("Help", "Runden: Nach starker Vergrößerung kann die Koordinate wieder gerundet werden, "),
    QT_TRANSLATE_NOOP("Help", "wenn man zu einem größeren Steigungsdreieck zurückkehren will."),
    "",
    QT_TRANSLATE_NOOP("Help", "Ausgangsposition: Die Darstellung des Talwedlers kehrt zur sprünglichen Position und Größe zurück."),
    "",
    QT_TRANSLATE_NOOP("Help", "Dreieck spiegeln: Wird benötigt, wenn die Stelle X links von Xo liegen soll."),
    "",
    QT_TRANSLATE_NOOP("Help", "Funktion auswählen: Hier kann eine andere Funktion gewählt werden, auf der der Talwedler sich bewegt."),
    "",
    QT_TRANSLATE_NOOP("Help", "Fahren lassen: Der Talwedler fährt die Piste herunter und wieder herauf."),
};

// The teacher's own function, after the commands.
constexpr const char* ownFunctionHelp[] = {
    "",
    QT_TRANSLATE_NOOP("Help", "Eigene Funktion: Unter \"Funktion auswählen\" kann bei \"Eigene Funktion\" ein eigener Term f(x) eingegeben werden,"),
    QT_TRANSLATE_NOOP("Help", "zum Beispiel 0,5*x^2 - 2, sin(x), e^(0,5*x) oder ln(x). Malzeichen und Klammern werden immer geschrieben: 2*x, x^2, sin(x)."),
    QT_TRANSLATE_NOOP("Help", "Dezimalzahlen werden mit Komma geschrieben. \"von\" und \"bis\" legen den Bereich der Piste fest; bleiben beide leer, richtet er sich nach der Kurve (Nullstellen, Hoch- und Tiefpunkte, Pole zwischen -10 und 10), fehlt nur einer, gilt dort -5 bzw. 5."),
    QT_TRANSLATE_NOOP("Help", "\"Abbrechen\" oder die Taste Esc schließt die Auswahl, ohne etwas zu ändern."),
    QT_TRANSLATE_NOOP("Help", "Bei einer eigenen Funktion ist eine Steigung richtig, wenn sie auf 4 gültige Ziffern stimmt oder um höchstens 0,0001 abweicht."),
};

// The lesson by ear and keyboard, after the own function.
constexpr const char* earHelp[] = {
    "",
    QT_TRANSLATE_NOOP("Help", "Ohne Bild, mit Ohr und Tastatur (auch im Kontextmenü des Bildes):"),
    QT_TRANSLATE_NOOP("Help", "Nach jedem Befehl und jeder Prüfung sagt ein Satz, was sich geändert hat; ein Bildschirmleser liest ihn vor."),
    QT_TRANSLATE_NOOP("Help", "Strg+T (Ton): Ein leiser Ton folgt der Steigung, hoch bei steigender, tief bei fallender Piste, 440 Hz bei Steigung 0."),
    QT_TRANSLATE_NOOP("Help", "Strg+K (Kurve anhören): f im sichtbaren Ausschnitt in drei Sekunden, von links nach rechts; Rauschen, wo f unter 0 liegt."),
    QT_TRANSLATE_NOOP("Help", "Strg+D (Ableitung anhören): In Lektion 2 die eingetragenen Punkte der Ableitung ebenso."),
    QT_TRANSLATE_NOOP("Help", "Strg+R (Vorlesen): Die Sätze werden mit der Sprachausgabe gesprochen."),
    QT_TRANSLATE_NOOP("Help", "Strg+I (Wo bin ich?): Funktion, Stellen, Steigung, letzte Bewertung und Guthaben in einem Satz."),
    QT_TRANSLATE_NOOP("Help", "Tab und Umschalt+Tab wandern durch alle Knöpfe und Felder, die Leertaste drückt einen Knopf."),
};

}  // namespace

// The reference is to the one constant table, so it and the rows taken from it stay valid while
// the program runs. The order of rows is part of the contract: scaledWindow fills its list in the
// same order, so entry i there belongs to row i here. A panel's row also comes before those of its
// children, which building in table order depends on.
const std::array<ControlSpec, ControlCount>& controlTable()
{
    // The array type fixes the number of rows only from above. One row too many does not compile,
    // but with one too few the last element is silently filled with zeros and null pointers, so a
    // new Control needs its row added at the same time.
    return table;
}

// Finds the row by position and does not compare its id. Row number and enumerator value therefore
// have to agree for every control: a row inserted in the middle of the table alone would make each
// later control return its neighbour's layout. The value must also be below ControlCount, as the
// index is not checked.
const ControlSpec& layoutOf(Control c)
{
    return table[static_cast<std::size_t>(c)];
}

// Works in design pixels, before any scale. fitScale divides the client size by this result and
// scaledExtent multiplies it, so moving a control past the present right or bottom edge also
// changes the scale at which a given window fits. Visibility is not looked at: hidden panels count
// as well, which keeps the size constant while panels open and close.
QSize controlsExtent()
{
    // Matches the 8, 8 corner of the two paint boxes, so that the free strip is equally wide on
    // opposite sides. It is added before scaling and therefore grows with k like the controls do.
    constexpr int margin = 8;
    // Both start at 0 because the box is measured from the window's corner, not from the leftmost
    // control. The space left of and above the controls is thus already included in the edges.
    int right = 0, bottom = 0;
    for (const ControlSpec& row : table) {
        // Coordinates of a panel's child count from the panel's corner and cannot be compared with
        // window coordinates: the right edge of SpeedButton1, 24 + 609 = 633, is really 657 in the
        // window. Skipping such rows gives the right extent only as long as every child fits
        // within its panel.
        if (row.parent != Window)
            continue;  // a panel's controls lie inside the panel
        // left + width is the first pixel past the control. The right column of buttons decides
        // this maximum with 991 + 138 = 1129, and the paint boxes decide the bottom with 8 + 706 =
        // 714; the margin turns these into 1137 and 722.
        right = std::max(right, row.left + row.width);
        bottom = std::max(bottom, row.top + row.height);
    }
    return {right + margin, bottom + margin};
}

// Looks the text up anew at each call, so the result follows the translators installed at that
// moment. A caption fetched earlier does not change with the language and has to be fetched again.
QString captionOf(const ControlSpec& row)
{
    // The null test has to come first, since the second one reads the character. A null text and
    // an empty one give the same result, so a caller who must know whether the text is set at
    // creation has to look at row.text itself.
    if (!row.text || !*row.text)
        return QString();
    // The context has to be the same word as in the table's QT_TRANSLATE_NOOP marks, which only
    // make the strings known to Qt's tools and translate nothing themselves. Where no translation
    // is found, the source text comes back, which also serves unmarked texts such as "0" and "2".
    return QCoreApplication::translate("Layout", row.text);
}

// Joins the three blocks in a fixed order: commands, own function, ear and keyboard. Each array
// entry becomes exactly one list entry, so a sentence spread over two entries is translated in two
// separate halves.
QStringList helpLines()
{
    QStringList lines;
    // A blank entry skips the lookup but is still appended, which keeps the spacing between
    // paragraphs. Unlike captionOf, the loops read the first character without a null test, so the
    // arrays must not contain nullptr. The repeated line about the distance between X and Xo has
    // one source text and one context, so both places share a translation.
    for (const char* line : helpText)
        lines << (*line ? QCoreApplication::translate("Help", line) : QString());
    // The block brings its own leading blank entry and the one before it ends in text, so exactly
    // one empty line separates them. A block added later should keep to the same pattern.
    for (const char* line : ownFunctionHelp)
        lines << (*line ? QCoreApplication::translate("Help", line) : QString());
    for (const char* line : earHelp)
        lines << (*line ? QCoreApplication::translate("Help", line) : QString());
    return lines;
}
