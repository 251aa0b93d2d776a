#pragma once
// The mouse of one program: which control a press, a move and a release go to, the mouse capture
// that keeps a pressed button's events with the control that got the press, clicks, double
// clicks, the choosing of list entries, and drag and drop.
namespace lx::forms {

class Application;
class Control;
class Form;

class MouseRouter {
public:
    explicit MouseRouter(Application& app) : app_(app) {}
    MouseRouter(const MouseRouter&) = delete;
    MouseRouter& operator=(const MouseRouter&) = delete;

    void mouseDown(Form& f, Control* under, int button, int shift, int x, int y);
    void mouseMove(Form& f, Control* under, int x, int y);
    void mouseUp(Form& f, Control* under, int button, int shift, int x, int y);
    // The second press of a double click, as the window system reports it.
    void secondPress(Form& f, Control* under, int button, int shift, int x, int y);
    void chooseItem(Control& list, int index);
    void openItem(Control& list, int index);

    Control* dragSource() const { return dragSource_; }
    // The program ended: no capture and no drag are left.
    void reset();
    // Forgets the capture and the drag of a form whose controls are going away.
    void formUnloading(Form& f);

private:
    void pressCaptured(int button, int shift, int x, int y);
    void setDragTarget(Control* target, int x, int y);
    Control* dropTargetFor(Control* under) const;

    Application& app_;
    // Mouse capture: from the first press until every button is up again, presses and releases
    // go to the control that got the first press (nullptr: the form's own area of captureForm_).
    Control* mouseCapture_ = nullptr;
    Form* captureForm_ = nullptr;
    int held_ = 0;     // the buttons down, as bits
    int noClick_ = 0;  // buttons whose release ends a double click and makes no click
    // Drag and drop.
    Control* dragSource_ = nullptr;
    Control* dragTarget_ = nullptr;  // enabled control under the drag (nullptr: none or the form)
    Form* dragForm_ = nullptr;
};

}  // namespace lx::forms
