// A lesson record file that holds nothing usable for the lesson (empty, cut, garbage, saved with
// line ends, a folder of that name): the learner is told once, with the file's Windows path, and
// the lesson goes on without typing; dragging still fills the boxes.
#include <gtest/gtest.h>

#include <map>

#include "keydrill/lessons/lessons.h"
#include "lesson_world.h"

using namespace lx;
using namespace lx::forms;
using lx::testing::LessonWorld;
using keydrill::lessons::form1;
using keydrill::lessons::form2;

namespace {

std::string allRecordsOf(const keydrill::LessonData& l) {
    std::string out;
    for (auto& r : LessonWorld::recordsOf({&l})) out += r;
    return out;
}

// Every record followed by CR LF, as a text editor would save the file.
std::string withLineEnds(std::initializer_list<const keydrill::LessonData*> lessons) {
    std::string out;
    for (auto& r : LessonWorld::recordsOf(lessons)) out += r + "\r\n";
    return out;
}

// "找不到本課練習 01、02、…、NN 的記錄": every exercise of the lesson named.
std::string everyExerciseOf(const keydrill::LessonData& l) {
    std::string list;
    for (std::size_t i = 0; i < l.exercises.size(); ++i) {
        const int n = l.firstExercise + static_cast<int>(i);
        list += (list.empty() ? "" : "、") + std::string(n < 10 ? "0" : "") + std::to_string(n);
    }
    return "找不到本課練習 " + list + " 的記錄";
}

// How many boxes had been asked when each window came on screen.
struct ShownAfter final : lx::forms::ViewObserver {
    void formShown(Form& f) override { asked[f.name()] = boxes->asked.size(); }
    const ScriptedMessageBoxes* boxes = nullptr;
    std::map<std::string, std::size_t> asked;
};

TEST(BadLessonRecords, ToldOnceNamingTheFileAndTheLessonGoesOnByDragging) {
    const struct {
        const char* name;
        std::string content;
        bool folder;
    } cases[] = {
        {"empty", "", false},
        {"cut inside the first record", allRecordsOf(form1).substr(0, 11), false},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage garbage garbage garbage garbage", 52), false},
        // The lesson's records after another letter's: with two bytes more per record, none of
        // them lies where a 20-byte record is read.
        {"records separated by CR LF", withLineEnds({&form2, &form1}), false},
        {"a folder of that name", "", true},
    };
    const std::string told = everyExerciseOf(form1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShownAfter shown;  // outlives the program that reports to it
        LessonWorld w;
        shown.boxes = &w.h.boxes;
        w.h.app.setObserver(&shown);
        if (c.folder) std::filesystem::create_directories(w.disc / "lxtyp" / "p15bmp" / "matching.dat");
        else w.h.root.write("disc/lxtyp/p15bmp/matching.dat", c.content);

        keydrill::LessonForm& lesson = w.open(form1.form, form1.chooser);
        ASSERT_FALSE(w.h.app.ended());
        EXPECT_TRUE(lesson.isVisible());
        ASSERT_EQ(w.h.boxes.asked.size(), 1u);
        // Told over the lesson window, not over the chooser before it opens.
        EXPECT_EQ(shown.asked[std::string(form1.form)], 0u);
        EXPECT_EQ(w.h.app.activeForm(), &lesson);
        const std::string text = w.lastMessage();
        EXPECT_NE(text.find("e:\\lxtyp\\p15bmp\\matching.dat"), std::string::npos) << text;
        EXPECT_NE(text.find(told), std::string::npos) << text;
        EXPECT_EQ(text.find(w.disc.string()), std::string::npos) << text;

        // The exercise's keys fill nothing and tell nothing more.
        const keydrill::Exercise& first = form1.exercises[0];
        const std::string_view box = first.boxes[0];
        w.type(keydrill::exerciseKeys(form1, 0));
        EXPECT_TRUE(lesson.get(box).enabled());
        EXPECT_EQ(w.h.boxes.asked.size(), 1u) << w.lastMessage();

        // A drop fills the box as it does on a good disc.
        w.drop(lesson, keydrill::findBox(form1, box)->accepts[0], box);
        EXPECT_FALSE(lesson.get(box).enabled());

        // Opened again in the same run, the lesson tells nothing new; another lesson tells its own
        // (with line ends, the first record of the file is still whole).
        w.h.app.dispatch([&] {
            w.h.app.form(form1.chooser).show();
            lesson.unload();
        });
        w.open(form1.form, form1.chooser);
        EXPECT_EQ(w.h.boxes.asked.size(), 1u) << w.lastMessage();
        w.h.app.dispatch([&] { w.h.app.form(form1.form).unload(); });
        w.open(form2.form, form2.chooser);
        ASSERT_EQ(w.h.boxes.asked.size(), 2u);
        EXPECT_NE(w.lastMessage().find("e:\\lxtyp\\p15bmp\\matching.dat 中找不到本課練習"), std::string::npos)
            << w.lastMessage();
        EXPECT_FALSE(w.h.app.ended());
    }
}

}  // namespace
