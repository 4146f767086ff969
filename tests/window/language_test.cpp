// SPDX-License-Identifier: GPL-3.0-or-later
// The window in both languages: every control's caption, the help text's
// first and last lines, and English captions that fit their buttons.
#include "window_fixture.h"

#include "app/program/translations.h"
#include "app/window/controls.h"
#include "app/window/layout.h"
#include "base/language.h"

#include <QAbstractButton>
#include <QFontMetrics>

namespace {

// Two tables hold the expected texts in German and English, and the window is checked against
// them. The rows of helpEnds are also the test parameters, so each LanguageTest case runs once per
// language, with that language's texts installed before the window is built. The separate tests
// below load and install texts without a window. They show that German needs no translator, and
// that English is in force as long as its translator object lives.
struct Captions {
    Control control;
    const char* german;
    const char* english;
};

// Memo2 is the help text, checked apart by its lines.
const Captions captions[] = {
    {Control::ZeichenFlaeche1, "", ""},
    {Control::Zeichenflaeche2, "", ""},
    {Control::LabelGiban, "Gib die Steigung ein:", "Enter the slope:"},
    {Control::Erfolgsmeldung1, "", ""},
    {Control::Erfolgsmeldung2, "", ""},
    {Control::LabelTitel, "Pistenzauber", "Slope Magic"},
    {Control::ZoomLabel1, "Du kannst jetzt zoomen,", "You can zoom in now"},
    {Control::ZoomLabel2, "um mehr zu sehen!", "to see more!"},
    {Control::ListBox1, "", ""},
    {Control::ButPunkteZusammen, "Punkte Zusammen", "Points closer"},
    {Control::ButPunkteAuseinander, "Punkte Auseinander, ( \u2191 )", "Points apart, ( \u2191 )"},
    {Control::ButRechts, "Rechts , ( \u2192 )", "Right, ( \u2192 )"},
    {Control::ButLinks, "Links , ( \u2190 )", "Left, ( \u2190 )"},
    {Control::ButZoomen, "Zoomen", "Zoom in"},
    {Control::ButZurueckzoomen, "Zurückzoomen, ( Bild \u2191 )", "Zoom out, ( Page \u2193 )"},
    {Control::ButTalwedler, "Talwedler löschen", "Hide skier"},
    {Control::ButVerlaengerung, "Verlängerung löschen", "Hide extension"},
    {Control::ButAusgangsposition, "Ausgangsposition", "Starting position"},
    {Control::ButZentrieren, "Zentrieren", "Centre"},
    {Control::ButRunden, "Runden", "Round"},
    {Control::ButSpiegeln, "Dreieck spiegeln", "Flip triangle"},
    {Control::EditSteigung, "0", "0"},
    {Control::ButSteigungPruefen, "Steigung prüfen", "Check slope"},
    {Control::ButFunktionWaehlen, "Funktion auswählen", "Choose function"},
    {Control::ButFahren, "Fahren lassen", "Let it ski"},
    {Control::StartPanel, "", ""},
    {Control::SpeedButton1, "", ""},
    {Control::Label9, "Pistenzauber", "Slope Magic"},
    {Control::ButStart1, "Wie steil ist eine Skipiste : Berechnung der Monetansteigung",
     "How steep is a ski slope: finding the instantaneous slope"},
    {Control::ButStart2, "Wie erkennt man den Verlauf einer Skipiste: Die Ableitungsfunktion",
     "How to read the shape of a ski slope: the derivative function"},
    {Control::PanelGroupFu, "", ""},
    {Control::Label7, "Wähle eine neue Funktion aus:", "Choose a new function:"},
    {Control::Label2, "2", "2"},
    {Control::Label3, "    3                2", "    3                2"},
    {Control::Label4, "     5     3", "     5     3"},
    {Control::Label5, "3", "3"},
    {Control::Label6, "2", "2"},
    {Control::Fu2, "   f(x) = - 0,2 x  + 0,585 x  + 0,5", "   f(x) = - 0.2 x  + 0.585 x  + 0.5"},
    {Control::Fu3, "   f(x) = 0,6 x  - x ", "   f(x) = 0.6 x  - x "},
    {Control::Fu1, "  f(x) = 0,02 x", "  f(x) = 0.02 x"},
    {Control::Fu4, "   f(x) = x", "   f(x) = x"},
    {Control::Fu5, "   f(x) = x  - 4.3 x - 0.1 * |x - 2| + 1.6", "   f(x) = x  - 4.3 x - 0.1 * |x - 2| + 1.6"},
    {Control::ButOK, "OK", "OK"},
    {Control::ListBoxTaste, "", ""},
    {Control::ButHilfe, "Hilfe", "Help"},
    {Control::HilfePanel, "HilfePanel", "Help panel"},
    {Control::ButHilfeZurueck, "Zurück", "Back"},
    {Control::Fu6, "   Eigene Funktion", "   Own function"},
    {Control::LabelFormel, "f(x) =", "f(x) ="},
    {Control::EditFormel, "", ""},
    {Control::LabelVon, "von", "from"},
    {Control::EditVon, "", ""},
    {Control::LabelBis, "bis", "to"},
    {Control::EditBis, "", ""},
    {Control::ButAbbrechen, "Abbrechen", "Cancel"},
};

// One language with the first and last line of its help text. The language also tells the fixture
// which texts to install and the caption test which column to read.
struct HelpEnds {
    Language language;
    const char* first;
    const char* last;
};

const HelpEnds helpEnds[] = {
    {Language::German, "Folgende Befehle stehen zur Verfügung:",
     "Tab und Umschalt+Tab wandern durch alle Knöpfe und Felder, die Leertaste drückt einen Knopf."},
    {Language::English, "The following commands are available:",
     "Tab and Shift+Tab move through all buttons and fields, the space bar presses a button."},
};

// Holds a window built in the language of the current parameter.
class LanguageTest : public ::testing::TestWithParam<HelpEnds> {
protected:
    void SetUp() override
    {
        // The texts go in before the window is made, so that its captions are built from them. For
        // German the result is null, because the source texts are German already; that is why it
        // is not asserted here.
        texts = installProgramTexts(GetParam().language);
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the window goes first, while its language is still installed.
        window.reset();
        texts.reset();
    }

    // Owns the installed translator, and with it the time the language is in force. It is declared
    // before window, so even without TearDown it would be destroyed after it.
    std::unique_ptr<QTranslator> texts;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_P(LanguageTest, EveryControlHasItsCaption)
{
    const bool german = GetParam().language == Language::German;
    // The one extra is Memo2, which has no row in the table. A control added without a row stops
    // the test here, before any caption is compared.
    ASSERT_EQ(std::size(captions) + 1, std::size_t(ControlCount));
    for (const Captions& c : captions)
        EXPECT_EQ(window->ui().caption(c.control), QString::fromUtf8(german ? c.german : c.english))
            << layoutOf(c.control).name;
}

TEST_P(LanguageTest, HelpTextStartsAndEndsInTheLanguage)
{
    // The help text is a single caption with line breaks, split here to reach its ends.
    const QStringList lines = window->ui().caption(Control::Memo2).split(QLatin1Char('\n'));
    // helpLines() follows the installed language too, so both sides count lines of the same text.
    ASSERT_EQ(lines.size(), helpLines().size());
    EXPECT_EQ(lines.first(), QString::fromUtf8(GetParam().first));
    EXPECT_EQ(lines.last(), QString::fromUtf8(GetParam().last));
}

// A button's caption within its face, inside the frame's pixel on each side.
TEST_P(LanguageTest, ButtonCaptionsFitTheirButtons)
{
    for (const ControlSpec& row : controlTable()) {
        if (row.kind != ControlKind::Button)
            continue;
        auto* b = qobject_cast<QAbstractButton*>(window->control(row.id));
        // Measured with the button's own font, as the width the whole text takes on one line.
        const int ink = QFontMetrics(b->font()).horizontalAdvance(b->text());
        // One pixel of frame on each side is taken off: a button 100 wide may hold a caption of at
        // most 98. The width comes from the layout table, not from the widget.
        EXPECT_LE(ink, row.width - 2) << row.name << ": \"" << b->text().toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageTest, ::testing::ValuesIn(helpEnds),
                         [](const auto& info) {
                             // The name becomes part of the test's name and must be unique within
                             // the suite, so each language can have one row in helpEnds.
                             return info.param.language == Language::German ? "German" : "English";
                         });

TEST(LanguageChoice, GermanIsTheSourceAndEnglishIsBuiltIn)
{
    // Null is the normal answer for German, not a failed load: the texts in the source are used as
    // they are.
    EXPECT_EQ(loadProgramTexts(Language::German), nullptr);
    const auto english = loadProgramTexts(Language::English);
    // Here null would mean that the translation could not be loaded, and the next line would read
    // through it, so the test stops.
    ASSERT_NE(english, nullptr) << "talwedler_en.qm missing from the resources";
    EXPECT_EQ(english->language(), QStringLiteral("en"));
}

// Qt's own dialog texts stay English in the English program.
TEST(LanguageChoice, EnglishKeepsQtsOwnTexts)
{
    installQtTexts(*qApp, Language::English);
    // When no translator knows a text, translate gives back the source text, which is English in
    // Qt itself.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The help text and the captions are the window's: installed texts last as
// long as the object that holds them.
TEST(LanguageTexts, InstalledTextsLastAsLongAsTheirOwner)
{
    // Taken before anything is installed, to be compared with the text after the English
    // translator is gone.
    const QString german = helpLines().first();
    {
        // The translator lives until the end of this block. Its destructor takes it off the
        // application, so no separate call is needed to return to German.
        const auto english = installProgramTexts(Language::English);
        ASSERT_NE(english, nullptr);
        EXPECT_EQ(helpLines().first(), QStringLiteral("The following commands are available:"));
        // The three parts add up to 52 lines.
        EXPECT_EQ(helpLines().size(), 37 + 6 + 9);  // the commands, the own function, by ear and keyboard
        // The caption is looked up at the moment of the call, so it follows the installed language
        // without a window being built.
        EXPECT_EQ(captionOf(layoutOf(Control::ButSteigungPruefen)), QStringLiteral("Check slope"));
    }
    // Outside the block the same calls give German again, for the help text and for the caption.
    EXPECT_EQ(helpLines().first(), german);
    EXPECT_EQ(german, QStringLiteral("Folgende Befehle stehen zur Verfügung:"));
    EXPECT_EQ(captionOf(layoutOf(Control::ButSteigungPruefen)), QStringLiteral("Steigung prüfen"));
    // Installing German yields no object to hold, so a caller must accept null as success for this
    // language.
    EXPECT_EQ(installProgramTexts(Language::German), nullptr);
}
