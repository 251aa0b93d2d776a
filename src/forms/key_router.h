#pragma once
// Keys of one program: the keystrokes a program sends itself, and the way a key goes to the active
// form, its menus, the focused control and the controls' own key actions.
#include <deque>
#include <string_view>
#include <utility>

namespace lx::forms {

class Application;
class Control;
class Form;

// Key values of characters, as the classic toolkit gives them to KeyPress: an ASCII character is
// its own code; a double-byte character is its Big5 (code page 950) code read as a signed 16-bit
// number (中, A4A4, is -23388), so that no handler comparing with letters or with 13 takes it for
// one; a character without a Big5 code is "?" (63).
int keyAsciiOfCharacter(char32_t c);
// The character a key value stands for: ASCII 32 to 126 as itself, a Big5 code (in the low 16 bits
// of a value outside 0 to 255) as its character; 0 when it stands for none (control keys too).
char32_t characterOfKeyAscii(int keyAscii);

class KeyRouter {
public:
    explicit KeyRouter(Application& app) : app_(app) {}
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    // Queues keystrokes ("{tab}", "{enter}", plain characters); see Application::sendKeys.
    void sendKeys(std::string_view keys);
    // Delivers the queued keystrokes (once the current event has returned).
    void deliverSentKeys();
    void dropSentKeys() { sentKeys_.clear(); }

    void keyDown(int keyCode, int shift);
    // One key press: the form's KeyPress (key preview), the control's KeyPress, then, unless a
    // handler set the value to 0, `character` goes into a text box that has the focus (what the
    // value stands for instead, when a handler changed it).
    void keyPress(int keyAscii, char32_t character);
    void keyUp(int keyCode, int shift);

private:
    bool handleMenuKey(Form& f, int keyCode, int shift);
    void routeKeyDown(Form& f, int& keyCode, int shift);
    void routeKeyPress(Form& f, int& keyAscii);
    void defaultKeyAction(Form& f, int keyCode, int shift);
    bool editText(Control* focus, int keyAscii, char32_t character);
    bool listKey(Control* focus, int keyCode);

    Application& app_;
    std::deque<std::pair<int, int>> sentKeys_;  // key code, character
    bool delivering_ = false;
};

}  // namespace lx::forms
