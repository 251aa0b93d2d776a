#pragma once
// The top-level window of one form: its menu bar and its client area with the control widgets.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "forms/form.h"
#include "view/controls.h"

class QMenuBar;
class QMenu;
class QVBoxLayout;

namespace lx::view {

class ViewHost;
class ClientArea;
class DragImage;
class PlateLayer;

class FormWindow final : public QWidget {
public:
    FormWindow(ViewHost& host, forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    QWidget* clientArea() const;
    ControlWidget* widgetOf(const forms::Control* c) const;

    // Builds the control widgets afresh (the form was loaded).
    void rebuildControls();
    void addControl(forms::Control& c);
    void syncControl(forms::Control& c, forms::Property p);
    // Caption, icon, size, colours, picture and menus.
    void syncForm();
    // Stacks the control widgets as the form paints its controls.
    void restack();
    // The form was unloaded: its controls are gone and the window no longer talks to the model.
    void detach();
    bool detached() const { return detached_; }

    bool placed() const { return placed_; }
    void setPlaced() { placed_ = true; }
    // Size of the client area (pixels) for the form's state.
    QSize clientSize() const;

    // The drag image: an outline of `size` whose top-left corner keeps `offset` from the pointer,
    // or the drag icon centred on the pointer.
    void beginDrag(const forms::Control& source, QPoint pointer);
    void moveDrag(QPoint pointer);
    void endDrag();

    int menuBarHeight() const;

    // Lets the desktop's input method send text while a text box has the focus, and shows its
    // composition in the box that has the focus now; called when the focus or the program's
    // state has changed.
    void syncInputMethod();
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // The composition the input method shows in the focused text box ("" for none).
    QString preeditText() const;
    // Runs a press of the learner's mouse button; one that moves the focus ends the composition.
    void learnerPress(const std::function<void()>& press);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab belongs to the model

private:
    void clearControls();
    // Gives the plate layer the plates of the texts as they stand now.
    void syncPlates();
    // Shows the composition in the box that has the focus, or nowhere.
    void showComposition();
    bool inputMethodOn() const;
    void rebuildMenus();
    void fillMenu(QMenu* menu, forms::MenuItem& item);
    QString menuSignature() const;
    const forms::MenuItem* dropDownMenuFor(int qtKey) const;
    QWidget* parentFor(const forms::Control& c) const;

    ViewHost& host_;
    forms::Form& form_;
    QVBoxLayout* layout_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_ = nullptr;
    DragImage* dragImage_ = nullptr;
    PlateLayer* plates_ = nullptr;
    QString composition_;                    // what the input method composes, "" for nothing
    QPointer<ControlWidget> preeditWidget_;  // the text box showing it
    std::map<const forms::Control*, ControlWidget*> widgets_;
    QString menuSignature_;
    bool detached_ = false;
    bool placed_ = false;
};

}  // namespace lx::view
