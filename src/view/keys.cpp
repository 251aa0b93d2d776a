/*
 * Translates Qt key events into the programs' numbers: keyCodeOf gives the key code for key down
 * and up, mapping each shifted symbol back to the key that makes it. keyAsciiOf gives the
 * character for key press, and shiftBitsOf packs the modifiers. The event overload of keyCodeOf
 * only forwards to the integer one.
 */
#include "view/keys.h"

#include <QKeyEvent>

#include "forms/types.h"

namespace lx::view {

namespace keys = forms::keys;

// Only the keypad modifier tells keypad keys from their main-keyboard twins; the digit, asterisk,
// plus, minus, period and slash cases read it.
int keyCodeOf(int k, Qt::KeyboardModifiers mods) {
    const bool keypad = mods & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same values: 65..90
    // Keypad digits count up from 96: keypad 5 gives 96 + 5 = 101, while the main 5 keeps its Qt
    // value, '5'.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : k;
    // Qt's F1..F12 are consecutive, so F3 gives keys::F1 + 2.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return keys::F1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return keys::Back;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Backtab but is still the Tab key; the Shift shows only in
        // shiftBitsOf.
        case Qt::Key_Backtab: return keys::Tab;
        case Qt::Key_Clear: return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter: return keys::Return;
        case Qt::Key_Shift: return keys::Shift;
        case Qt::Key_Control: return keys::Control;
        case Qt::Key_Alt: return keys::Menu;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return keys::Escape;
        case Qt::Key_Space: return keys::Space;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return keys::Left;
        case Qt::Key_Up: return keys::Up;
        case Qt::Key_Right: return keys::Right;
        case Qt::Key_Down: return keys::Down;
        case Qt::Key_Print: return 44;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Meta: return 91;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        // Shifted digits on a US keyboard are still the digit keys.
        case Qt::Key_ParenRight: return '0';
        case Qt::Key_Exclam: return '1';
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        case Qt::Key_ParenLeft: return '9';
        // Off the keypad, an asterisk is Shift+8 on a US keyboard, and a plus is Shift+=, sharing
        // 187 with Key_Equal.
        case Qt::Key_Asterisk: return keypad ? 106 : '8';
        case Qt::Key_Plus: return keypad ? 107 : 187;
        case Qt::Key_Minus: return keypad ? 109 : 189;
        case Qt::Key_Period: return keypad ? 110 : 190;
        case Qt::Key_Slash: return keypad ? 111 : 191;
        // The punctuation keys (the toolkit's OEM codes), plain and shifted.
        case Qt::Key_Semicolon:
        // A shifted symbol gets the code of the unshifted one on its key: Semicolon and Colon both
        // give 186.
        case Qt::Key_Colon: return 186;
        case Qt::Key_Equal: return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 188;
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Greater: return 190;
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 222;
        default: return 0;
    }
}

int keyCodeOf(const QKeyEvent& e) { return keyCodeOf(e.key(), e.modifiers()); }

int keyAsciiOf(const QKeyEvent& e) {
    const QString t = e.text();
    if (!t.isEmpty()) {
        // Only the first UTF-16 unit is read; a unit of 0x80 or above gives 0.
        const char16_t c = t.front().unicode();
        if (c < 0x80) return c == 0x7F ? 0 : c;  // Delete makes no character
        return 0;
    }
    // Some platforms send no text for the control keys.
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        default: return 0;
    }
}

// Each Qt modifier sets its own bit, so Shift+Ctrl gives Shift | Ctrl; Meta and the keypad
// modifier add nothing.
int shiftBitsOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= forms::shiftbits::Shift;
    if (m & Qt::ControlModifier) s |= forms::shiftbits::Ctrl;
    if (m & Qt::AltModifier) s |= forms::shiftbits::Alt;
    return s;
}

}  // namespace lx::view
