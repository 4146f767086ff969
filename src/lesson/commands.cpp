// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/commands.h"

#include <QCoreApplication>

#include "session/session.h"
#include "session/status.h"
#include "lesson/check.h"
#include "navigation/moves.h"
#include "navigation/zoom.h"

namespace {

// Runs what the keys and buttons of a lesson do. OnKeydown polls the key codes and passes the
// command keys found set to runKeyCommand, which finds the key in the keyCommands table, logs its
// text in ListBoxTaste and calls its function. The click handlers call the same moves and zooms
// directly, so they leave no log line, and most end with focusKeys. Handlers that change the view
// or the picture's layers return early unless lessonRunning holds.
struct KeyCommand {
    int key;
    const char* log;
    void (*run)(Session&);
};

// Neither Vergroessern's button handler nor the table relies on it to draw, so this wrapper adds
// the redraw for the page key.
void zoomInAndRedraw(Session& c)
{
    Vergroessern(c);
    redraw(c);
}

void zoomOutAndRedraw(Session& c)
{
    Verkleinern(c);
    redraw(c);
}

// Tested in this order; every key found set runs its command.
const KeyCommand keyCommands[] = {
    {vk::Right, QT_TRANSLATE_NOOP("Commands", "Talwedler nach rechts"), NachRechts},
    {vk::Left, QT_TRANSLATE_NOOP("Commands", "Talwedler nach links"), NachLinks},
    {vk::Up, QT_TRANSLATE_NOOP("Commands", "Punktabstand vergrößern"), PunkteAuseinander},
    {vk::Down, QT_TRANSLATE_NOOP("Commands", "Punktabstand verkleinern"), PunkteZusammen},
    {vk::PageUp, QT_TRANSLATE_NOOP("Commands", "Zoomen"), zoomInAndRedraw},
    {vk::PageDown, QT_TRANSLATE_NOOP("Commands", "Zurückzoomen"), zoomOutAndRedraw},
};

bool isZoomKey(int key) { return key == vk::PageUp || key == vk::PageDown; }

// Shows or hides one layer of the picture and names the next click's effect.
void toggle(Session& c, bool& flag, Control button, const char* captionWhenOff, const char* captionWhenOn)
{
    if (!lessonRunning(c))
        return;
    // Flipped before the caption is chosen: once the flag has become true, the button gets
    // captionWhenOn, such as "Talwedler löschen".
    flag = !flag;
    c.ui.setCaption(button, QCoreApplication::translate("Commands", flag ? captionWhenOn : captionWhenOff));
    redraw(c);
    focusKeys(c);
}

}  // namespace

KeyPoll OnKeydown(Session& c)
{
    KeyPoll poll;
    // Indexes are the key codes themselves; found[0] belongs to no key and stays 0.
    for (int k = 1; k <= 255; ++k)
        poll.found[k] = c.keys.query(k) ? 1 : 0;
    for (const KeyCommand& cmd : keyCommands) {
        if (poll.found[cmd.key] != 0) {
            runKeyCommand(c, cmd.key);
            // Counts as a move as soon as the key is found, even when runKeyCommand ignores a page
            // key before a lesson.
            poll.attempt = Attempt::Move;
        }
    }
    return poll;
}

void runKeyCommand(Session& c, int key)
{
    for (const KeyCommand& cmd : keyCommands) {
        if (cmd.key != key)
            continue;
        // Before a lesson there is no view to zoom: the page keys are ignored.
        if (isZoomKey(cmd.key) && !lessonRunning(c))
            return;
        // Emptied first, so the list shows one command at a time: with Right and Up found in one
        // poll, the text for Up remains, as it comes later in the table.
        c.ui.clearList(Control::ListBoxTaste);
        // The table holds literals that are only marked for translation; the lookup happens here,
        // when the command runs.
        c.ui.addLine(Control::ListBoxTaste, QCoreApplication::translate("Commands", cmd.log));
        cmd.run(c);
        return;
    }
}

void EditSteigungClick(Session& c)
{
    c.ui.setKeyPreview(false);
}

void ButRechtsClick(Session& c)
{
    NachRechts(c);
    focusKeys(c);
}

void ButLinksClick(Session& c)
{
    NachLinks(c);
    focusKeys(c);
}

void ButPunkteAuseinanderClick(Session& c)
{
    PunkteAuseinander(c);
    focusKeys(c);
}

void ButPunkteZusammenClick(Session& c)
{
    PunkteZusammen(c);
    focusKeys(c);
}

void ButSpiegelnClick(Session& c)
{
    if (!lessonRunning(c))
        return;
    Spiegeln(c);
    focusKeys(c);
}

void ButZoomenClick(Session& c)
{
    if (!lessonRunning(c))
        return;
    Vergroessern(c);
    redraw(c);
    focusKeys(c);
}

void ButZurueckZoomenClick(Session& c)
{
    if (!lessonRunning(c))
        return;
    Verkleinern(c);
    redraw(c);
    focusKeys(c);
}

void ButTalwedlerClick(Session& c)
{
    toggle(c, c.s.TalwedlerSichtbar, Control::ButTalwedler, QT_TRANSLATE_NOOP("Commands", "Talwedler setzen"),
           QT_TRANSLATE_NOOP("Commands", "Talwedler löschen"));
}

void ButVerlaengerungClick(Session& c)
{
    toggle(c, c.s.VerlaengerungSichtbar, Control::ButVerlaengerung, QT_TRANSLATE_NOOP("Commands", "Verlängerung setzen"),
           QT_TRANSLATE_NOOP("Commands", "Verlängerung löschen"));
}

void ButZentrierenClick(Session& c)
{
    if (!lessonRunning(c))
        return;
    Zentriere(c.s);
    redraw(c);
    focusKeys(c);
}

void ButRundenClick(Session& c)
{
    if (!lessonRunning(c))
        return;
    // Stored before StatusPruefen and redraw, so both run with the hint from this rounding and not
    // an earlier one.
    c.s.SchrittHinweis = Runde(c.s);
    StatusPruefen(c.s);
    redraw(c);
    focusKeys(c);
}

void ButAusgangspositionClick(Session& c)
{
    if (!lessonRunning(c))
        return;
    Ausgangsposition(c.s);
    StatusPruefen(c.s);
    redraw(c);
    VergroessernMoeglich(c);
    focusKeys(c);
}
