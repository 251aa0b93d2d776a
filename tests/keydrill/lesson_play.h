#pragma once
// A lesson opened from its letter chooser, with the steps the play-through tests of every lesson
// batch take: each test file keeps its own table of lessons and derives its fixture from this.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lesson_world.h"

namespace lx::testing {

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Case is a row of the test file's lesson table; its `data` names the lesson.
template <class Case>
class LessonPlay : public ::testing::TestWithParam<Case> {
protected:
    LessonWorld w;
    keydrill::LessonForm* lesson = nullptr;

    const keydrill::LessonData& d() const { return *this->GetParam().data; }
    // Writes the lesson's records (its own by default) and opens it as its chooser does.
    void openFrom(std::string_view chooser, std::vector<std::string> records = {}) {
        w.writeRecords(records.empty() ? LessonWorld::recordsOf({this->GetParam().data}) : records);
        lesson = &w.open(d().form, chooser);
    }
    forms::Control& c(std::string_view name, int index = -1) { return lesson->get(name, index); }
    const keydrill::Exercise& ex(std::size_t i) const { return d().exercises[i]; }
    int number(std::size_t i) const { return d().firstExercise + static_cast<int>(i); }
    std::string keys(std::size_t i) const { return keydrill::exerciseKeys(d(), i); }
    std::string sourceOf(std::string_view box) const { return std::string(keydrill::findBox(d(), box)->source); }
    std::size_t boxCount() const { return d().boxes.size(); }
    // F3 and the exercise's number make it current.
    void choose(std::size_t i) {
        w.f3();
        w.type(twoDigits(number(i)));
        ASSERT_EQ(w.module.currentExercise, twoDigits(number(i)));
    }
    // The exercise shows itself finished: its completed picture where it has one, every box filled.
    void expectFinished(std::size_t i, bool byDrag) {
        std::string_view done = byDrag ? ex(i).completedByDrag : ex(i).completedByTyping;
        EXPECT_EQ(LessonWorld::pictureFile(c(ex(i).exampleImage)), std::string(done.empty() ? ex(i).picture : done))
            << ex(i).character;
        for (auto box : ex(i).boxes) EXPECT_FALSE(c(box).enabled()) << box;
    }
    void expectEndedAt(std::string_view window) {
        EXPECT_FALSE(lesson->isLoaded());
        EXPECT_TRUE(w.h.app.form(window).isVisible());
        EXPECT_TRUE(w.h.boxes.asked.empty()) << w.lastMessage();
    }
};

}  // namespace lx::testing
