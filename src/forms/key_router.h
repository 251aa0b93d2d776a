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
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift);

private:
    bool handleMenuKey(Form& f, int keyCode, int shift);
    void routeKeyDown(Form& f, int& keyCode, int shift);
    void routeKeyPress(Form& f, int& keyAscii);
    void defaultKeyAction(Form& f, int keyCode, int shift);
    bool editText(Control* focus, int keyAscii);
    bool listKey(Control* focus, int keyCode);

    Application& app_;
    std::deque<std::pair<int, int>> sentKeys_;  // key code, character
    bool delivering_ = false;
};

}  // namespace lx::forms
