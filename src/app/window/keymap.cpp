// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/keymap.h"

#include <QKeyEvent>

namespace {

// Maps a Qt key to the virtual-key number the key state is indexed by, or to 0 where there is
// none. The event overload splits an event into key and keypad flag for the other overload, which
// tries the number block first, then the consecutive ranges of letters, digits and function keys,
// and last the table. KeyFilter::releaseAll walks the codes 1 to 255, so a code added here has to
// stay within that range.
struct KeyCode {
    int qt;
    int vk;
};

// Keys outside the letter, digit and function-key ranges. Shifted symbols
// count as the key that carries them on a US keyboard.
constexpr KeyCode codes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18}, {Qt::Key_AltGr, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
    {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Print, 44}, {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46}, {Qt::Key_Help, 47}, {Qt::Key_Meta, 91}, {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92}, {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Exclam, 49}, {Qt::Key_At, 50}, {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56}, {Qt::Key_ParenLeft, 57}, {Qt::Key_ParenRight, 48},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // German keyboard letters and the key left of Y.
    {Qt::Key_Udiaeresis, 186}, {Qt::Key_Odiaeresis, 192}, {Qt::Key_Adiaeresis, 222},
    {Qt::Key_ssharp, 219}, {Qt::Key_Dead_Circumflex, 220}, {Qt::Key_Dead_Acute, 221},
    {Qt::Key_Dead_Grave, 221}, {Qt::Key_section, 51}, {Qt::Key_degree, 220},
};

// The number block: digits and operators have codes of their own.
int keypadKey(int qtKey)
{
    // The number block's 7 gives 96 + 7 = 103, while the 7 of the main row gives 48 + 7 = 55.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    // The decimal key reports a period or a comma depending on the keyboard layout, and both have
    // to end at one code.
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    // 0 is no final answer here: virtualKey goes on to its general lookup, so the number block's
    // Enter still gets 13 and an arrow key with the keypad flag its ordinary code.
    default: return 0;
    }
}

}  // namespace

int virtualKey(int qtKey, bool keypad)
{
    if (keypad) {
        if (int vk = keypadKey(qtKey))
            return vk;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 48 + (qtKey - Qt::Key_0);
    // Relies on Qt numbering the function keys consecutively: F5 gives 112 + 4 = 116, and F24 ends
    // the range at 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    for (const KeyCode& k : codes) {
        if (k.qt == qtKey)
            return k.vk;
    }
    return 0;
}

int virtualKey(const QKeyEvent& event)
{
    return virtualKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}
