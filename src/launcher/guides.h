#pragma once
// The course menu's guide pop-ups: a picture and a few words on what to do on the window behind.
// One window kind over four design tables.
#include <span>
#include <string>

#include "forms/application.h"
#include "forms/form.h"
#include "launcher/course_module.h"

namespace lx::launcher {

struct GuideLabel {
    const char* name;
    const char* caption;
    forms::Rect rect;
    forms::Color back;      // used when opaque
    forms::Color fore;
    bool opaque;
    bool bordered;
    bool autoSize;
    bool centred;
    bool bold;
    bool hides;  // a click hides the pop-up
};

struct GuideLine {
    const char* name;
    int x1, y1, x2, y2;
    int width;  // pixels
};

struct GuideDesign {
    const char* caption;
    int clientWidth, clientHeight;
    forms::Rect image;
    const char* picture;
    int pictureWidth, pictureHeight;
    std::span<const GuideLabel> labels;
    std::span<const forms::Rect> frames;  // Shape1, Shape2...
    std::span<const GuideLine> lines;
    bool studySteps;  // the text box of the order of study
    // Where the pop-up's window goes on the 800 by 600 screen: beside the buttons of the window
    // it talks about, not over them.
    int left, top;
};

void registerGuides(forms::Application& app, CourseModule& module);
const GuideDesign& guideDesign(const std::string& guide);

class GuideForm : public forms::Form {
public:
    GuideForm(forms::Application& app, std::string name, CourseModule& module, const GuideDesign& design);
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

protected:
    void design() override;

private:
    void clicked();
    CourseModule& module_;
    const GuideDesign& design_;
};

}  // namespace lx::launcher
