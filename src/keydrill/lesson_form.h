#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "keydrill/lesson_data.h"
#include "keydrill/lesson_layout.h"
#include "keydrill/module.h"

namespace lx::keydrill {

// The lesson window: one engine for every lesson, driven by the lesson's tables. The learner
// fills each exercise's boxes by typing the code letters (checked against the lesson record
// file) or by dragging the tiles, chooses exercises by number after F3, and reads hints.
class LessonForm : public forms::Form {
public:
    LessonForm(forms::Application& app, std::string name, Module& module, const LessonData& data);

    const LessonData& data() const { return data_; }
    int hintClickCount() const { return hintClickCount_; }
    bool slotFilled(std::string_view box) const;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

    // Engine steps.
    void loadexercises();
    void choosenumber(int keyAscii);
    void checkkey(int keyAscii);
    void nextposition();
    bool finishexercise(int n);
    bool finishlesson(std::string_view target);
    void dropletter(forms::Control& box, forms::Control& source);

protected:
    void design() override;

private:
    const Exercise* exercise(int n) const;
    const Box* boxAt(int n, int position) const;
    const Box* boxNamed(std::string_view name) const;
    forms::Control& labelOf(int n) const;
    bool allEmpty(const Names<6>& boxes) const;
    bool allFilled(const Names<6>& boxes) const;
    bool accepts(const Box& box, const forms::Control& source) const;
    void markCurrent(int n);
    void plainLabels();
    void showNumberMessage(std::string_view text, bool titled);
    std::string picturePath(std::string_view file) const;
    std::string soundPath(std::string_view file) const;
    void Command1_Click();
    void tileMouseDown(const Tile& tile, int button);
    void tileMouseUp(const Tile& tile);
    void boxDragOver(forms::Control& box, forms::Control& source, forms::DragState state);
    int lastExercise() const;
    int highestNumber() const;
    std::string twoDigits(int n) const;
    std::string_view dragTarget() const;

    Module& m_;
    const LessonData& data_;
    LessonLayout layout_;
    int hintClickCount_ = 0;
    std::vector<bool> slotFilled_;  // per box, in table order
    // Notices of the load, shown when the window is next activated.
    struct PendingNotice {
        std::string once;  // told once a run under this key; empty: at every load
        std::string text;
    };
    std::vector<PendingNotice> pendingNotices_;
};

// Registers the lesson windows of this build.
void registerLessons(forms::Application& app, Module& module);

}  // namespace lx::keydrill
