#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/application.h"

namespace lx::launcher {

// Module1 of the course menu: what all its windows share.
struct CourseModule {
    // Where the disc search found the disc: "e:\vedio\", "e:\", "e"; written together.
    std::string videoDir;
    std::string discRoot;
    std::string discLetter;
    // -1 while no guide pop-up shows (the next 新手指引 shows one), 0 while one does.
    std::int16_t guideHidden = -1;

    // 新手指引: shows the window's guide pop-up when none shows, else hides it.
    void toggleGuide(forms::Application& app, std::string_view guide) {
        forms::Form& g = app.form(guide);
        if (guideHidden == -1)
            g.show();
        else
            g.hide();
        guideHidden = static_cast<std::int16_t>(~guideHidden);
    }
    // Any other action of the window first takes its guide away.
    void hideGuide(forms::Application& app, std::string_view guide) {
        app.form(guide).hide();
        guideHidden = -1;
    }
};

}  // namespace lx::launcher
