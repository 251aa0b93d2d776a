#pragma once
// The course menu's three pages: the two slide-show pages and the practice page. One window kind
// over three design tables.
#include <span>
#include <string>

#include "forms/application.h"
#include "forms/form.h"
#include "launcher/course_module.h"

namespace lx::launcher {

struct PageLabel {
    const char* name;
    const char* caption;
    forms::Rect rect;
    double size;
    bool bold;
    forms::Color fore;
    const char* fontName = "新細明體";
};

struct PageButton {
    enum class Action { Viewer, Guide, Finish, Practice, Seekdisc, Handbook };
    const char* name;
    const char* caption;
    forms::Rect rect;
    double size;
    Action action;
    forms::Color face = 0;          // 0: the standard face; else a graphical button of this colour
    const char* program = nullptr;  // Practice: the command line
};

struct PageDesign {
    const char* caption;
    int borderStyle;
    bool showInTaskbar;
    forms::Color backColor;
    int clientWidth, clientHeight;
    forms::Rect background;
    const char* backgroundPicture;
    std::span<const PageLabel> labels;
    std::span<const PageButton> buttons;  // in tab order
    const char* guide;                    // the page's guide pop-up
    bool searchesDisc;                    // the load runs the disc search
    std::span<const char* const> hideOnFinish;  // pages 完成 hides, in order
};

void registerCoursePages(forms::Application& app, CourseModule& module);
const PageDesign& pageDesign(const std::string& page);

class CoursePage : public forms::Form {
public:
    CoursePage(forms::Application& app, std::string name, CourseModule& module, const PageDesign& design);
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;
    const PageDesign& table() const { return design_; }

protected:
    void design() override;

private:
    void clicked(const PageButton& button);
    void hideGuide();
    void toggleGuide();
    void finish();
    void startViewer();
    void startPractice(const char* program);
    void startSeekdisc();

    CourseModule& module_;
    const PageDesign& design_;
};

}  // namespace lx::launcher
