#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "menu.h"
#include "picture.h"
#include "types.h"

namespace lx::forms {

class Application;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
enum class UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3 };
enum class StartPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

// One window of a program. A subclass describes its controls once in design(), which runs on
// every load so that controls start in their design state; its member variables are the form's
// variables and survive an unload.
class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Application& app() const { return app_; }

    // Lifecycle. show() creates (Form_Initialize, once a run) and loads (design, Form_Load) as
    // needed, makes the form visible and active, and returns at once.
    void show();
    void hide();
    void unload();
    // Creates and loads without showing (any use of a form does this first).
    void load();
    bool isCreated() const { return created_; }
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    unsigned loadCount() const { return loadCount_; }
    // The learner closed the window through its frame: QueryUnload and Unload may cancel.
    void closeByUser();

    // Window properties.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    int clientWidth() const { return clientWidth_; }   // twips
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int widthTwips, int heightTwips);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    const Picture& icon() const { return icon_; }
    void setIcon(Picture p);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool k) { keyPreview_ = k; }
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    // BorderStyle: 0 none, 1 fixed single, 2 sizable (default), 3 fixed dialog, 4/5 tool windows.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool c);
    // The maximise and minimise buttons of the title bar.
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool b);
    bool minButton() const { return minButton_; }
    void setMinButton(bool b);
    // MousePointer: 0 the default arrow, 99 custom (the mouse icon's picture).
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int p);
    const Picture& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(Picture p);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool s) { showInTaskbar_ = s; }
    StartPosition startPosition() const { return startPosition_; }
    void setStartPosition(StartPosition p) { startPosition_ = p; }
    int left() const { return left_; }
    int top() const { return top_; }
    void setPosition(int leftTwips, int topTwips);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

    // Controls in design order (which is also their z-order within a layer, the last on top).
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(std::string_view name, int index = -1) const;
    Control& get(std::string_view name, int index = -1) const;
    template <class T>
    T& get(std::string_view name, int index = -1) const {
        auto* t = dynamic_cast<T*>(&get(name, index));
        if (!t) throw std::logic_error("control " + std::string(name) + " is of another kind");
        return *t;
    }
    // Elements of a control array in index order.
    std::vector<Control*> array(std::string_view name) const;
    // Adds a control (at design, or a new array element at run time). Coordinates are relative to
    // the container.
    template <class T>
    T& add(std::string name, int index = -1, Control* container = nullptr) {
        auto c = std::make_unique<T>(*this, std::move(name), index);
        T& ref = *c;
        adopt(std::move(c), container);
        return ref;
    }

    // Menus on the menu bar, left to right.
    MenuItem& addMenu(std::string name, std::string caption, std::function<void()> click = {});
    const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }
    MenuItem* findMenu(std::string_view name) const;

    // Tab order: controls that have a tab index, by index.
    std::vector<Control*> tabOrder() const;
    Control* focused() const { return focused_; }
    void setFocusTo(Control* c);
    // Moves the focus as Tab (forward) or Shift+Tab does.
    void tabFocus(bool forward = true);

    // The topmost visible control at a point of the client area (twips), enabled or not; nullptr
    // for the form itself.
    Control* controlAt(int x, int y) const;
    // Controls in painting order, back to front (graphical kinds below windowed ones).
    std::vector<Control*> paintOrder() const;

    unsigned revision() const { return revision_; }

    // Handlers of the form's own events; a subclass overrides what it handles.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(bool& cancel, UnloadMode mode) { (void)cancel; (void)mode; }
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_KeyUp(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_Click() {}
    virtual void Form_MouseDown(int button, int shift, int x, int y) { (void)button; (void)shift; (void)x; (void)y; }
    virtual void Form_MouseUp(int button, int shift, int x, int y) { (void)button; (void)shift; (void)x; (void)y; }
    virtual void Form_DragOver(Control& source, int x, int y, DragState state) { (void)source; (void)x; (void)y; (void)state; }
    virtual void Form_DragDrop(Control& source, int x, int y) { (void)source; (void)x; (void)y; }

protected:
    // Builds the controls and menus in their design state and wires their handlers.
    virtual void design() {}

private:
    friend class Control;
    friend class Application;
    void adopt(std::unique_ptr<Control> c, Control* container);
    void changed();
    void renumberTabs();
    void moveInTabOrder(Control* c, int position);
    int tabIndexOf(const Control* c) const;
    void controlRemoved(Control* c);
    void setVisibleFlag(bool v);
    void discard();  // hides and drops the controls: the end of an unload

    Application& app_;
    std::string name_;
    bool created_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    bool loading_ = false;
    unsigned loadCount_ = 0;
    unsigned revision_ = 0;

    std::string caption_;
    int clientWidth_ = 4800;
    int clientHeight_ = 3600;
    Color backColor_ = colors::buttonFace;
    Picture picture_;
    Picture icon_;
    bool keyPreview_ = false;
    WindowState windowState_ = WindowState::Normal;
    int borderStyle_ = 2;
    bool controlBox_ = true;
    bool maxButton_ = true;
    bool minButton_ = true;
    int mousePointer_ = 0;
    Picture mouseIcon_;
    bool showInTaskbar_ = true;
    StartPosition startPosition_ = StartPosition::WindowsDefault;
    int left_ = 0, top_ = 0;
    bool enabled_ = true;

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> tabs_;  // tab order
    std::vector<std::unique_ptr<MenuItem>> menus_;
    Control* focused_ = nullptr;
};

}  // namespace lx::forms
