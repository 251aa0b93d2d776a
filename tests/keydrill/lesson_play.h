#pragma once
// What the lesson tests share: the letter chooser and records of a lesson, the fixture of the
// play-through tests over every lesson (LessonPlay) and the fixture of the tests of one lesson's
// own ways (OneLesson).
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <string_view>
#include <vector>

#include "lesson_world.h"

namespace lx::testing {

// The two colours of the exercise labels: teal, and magenta for the one marked.
inline constexpr forms::Color teal = 0x808000, magenta = 0xFF00FF;

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The letter chooser of the lesson's group, which opens it.
inline std::string letterChooserOf(const keydrill::LessonData& l) { return "Form" + std::to_string(58 + (l.groupNo[0] - '0')); }

// The disc's records of every lesson, so that a lesson handing over to another finds its records.
inline std::vector<std::string> everyRecord() { return LessonWorld::recordsOf(keydrill::allLessons()); }

// The lessons of one run of windows: the lesson, the lesson that hands over to it and the one it
// hands over to when it ends, in chooser order (下左角 runs over two windows).
inline std::vector<const keydrill::LessonData*> chainOf(const keydrill::LessonData& l) {
    std::vector<const keydrill::LessonData*> out;
    for (const keydrill::LessonData* o : keydrill::allLessons())
        if (o == &l || o->form == l.finishByTyping || o->finishByTyping == l.form) out.push_back(o);
    return out;
}

// The records a lesson's run of windows finds: each window's exercises in order.
inline std::vector<std::string> recordsFor(const keydrill::LessonData& l) { return LessonWorld::recordsOf(chainOf(l)); }

// Where the record of the lesson's exercise i stands in recordsFor(l).
inline std::size_t recordIndex(const keydrill::LessonData& l, std::size_t i) {
    std::size_t at = 0;
    for (const keydrill::LessonData* o : chainOf(l)) {
        if (o == &l) break;
        at += o->exercises.size();
    }
    return at + i;
}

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

// One lesson at a time, opened as its letter chooser opens it with the records of its run of
// windows, for the tests of a lesson's own ways. Opening the same lesson again leaves it by its
// letter-choice menu and opens it afresh, with no sounds or messages yet; another lesson gets a
// run of its own.
class OneLesson : public ::testing::Test {
protected:
    std::unique_ptr<LessonWorld> w;
    keydrill::LessonForm* lesson = nullptr;
    const keydrill::LessonData* d = nullptr;

    void openLesson(const keydrill::LessonData& data) {
        if (w && d == &data) {
            if (lesson->isLoaded()) w->h.app.menuClick(*lesson, "chosechar");
            lesson = &w->open(data.form, letterChooserOf(data));
            w->h.sound.played.clear();
            w->h.boxes.asked.clear();
            return;
        }
        d = &data;
        w = std::make_unique<LessonWorld>();
        w->writeRecords(recordsFor(data));
        lesson = &w->open(data.form, letterChooserOf(data));
    }
    forms::Control& c(std::string_view name, int index = -1) { return lesson->get(name, index); }
    std::string keys(std::size_t i) const { return keydrill::exerciseKeys(*d, i); }
    std::vector<std::string> sounds() const { return w->soundNames(); }
    void drop(std::string_view tile, std::string_view box) { w->drop(*lesson, tile, box); }
    // F3 and an exercise number.
    void choose(int n) { choose(twoDigits(n)); }
    void choose(std::string_view number) {
        w->f3();
        w->type(number);
    }
    // A right key's neighbour: a letter that is not the right one.
    static char wrongLetter(char right) { return right == 'z' ? 'y' : static_cast<char>(right + 1); }
    // A tile over a box shows the cross, and its drop is refused: mer.wav, the box empty and open.
    void expectRefused(std::string_view tile, std::string_view box) {
        w->h.app.drag(c(tile), &c(box));
        EXPECT_EQ(LessonWorld::pictureFile(c(box)), "cross.bmp") << tile << " over " << box;
        w->h.app.mouseUp(*lesson, &c(box), forms::buttons::Left, 0, 0, 0);
        EXPECT_TRUE(c(box).enabled()) << tile << " on " << box;
        EXPECT_EQ(c(box).picture(), nullptr) << tile << " on " << box;
        EXPECT_EQ(sounds().back(), "mer.wav") << tile << " on " << box;
    }
};

}  // namespace lx::testing
