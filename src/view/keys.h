#pragma once
// Qt key events in the programs' terms: the toolkit's key codes for key down and up, the character
// code for key press, and the shift bits.
#include <Qt>

class QKeyEvent;

namespace lx::view {

// The key code of a key (65..90 for letters whatever the case, 112.. for F1.., 37..40 for the
// arrows ...), 0 for keys the programs cannot tell apart.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
int keyCodeOf(const QKeyEvent& e);
// The ASCII character a key press makes (97 for a, 13 for Enter, 8 for Backspace, 27 for Esc), 0
// when it makes none; a character beyond ASCII is pressed as the input method's text is.
int keyAsciiOf(const QKeyEvent& e);
// Shift 1, Ctrl 2, Alt 4.
int shiftBitsOf(Qt::KeyboardModifiers modifiers);

}  // namespace lx::view
