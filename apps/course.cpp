// 晶格課程: the course menu. Copies the data folder to the hard disk once and offers the course.
#include "launcher/course_menu.h"
#include "launcher_art_service.h"
#include "view/runtime.h"

int main(int argc, char** argv) {
    static lx::launcher::CourseModule module;
    static lx::launcher::LauncherArt art;
    return lx::view::runProgram(
        argc, argv, lx::launcher::courseTitle,
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::launcher::registerCourse(app, module);
        },
        "晶格介紹");
}
