// Lesson engine option on a small lesson of the tests' own: a number entry that refuses "00"
// like any number below its range instead of waiting for another second digit.
#include <gtest/gtest.h>

#include "lesson_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;

namespace {

// Two one-box exercises; their boxes carry exercise numbers 7 and 8 to match the lesson's
// numbering from 07.
constexpr Exercise exercises[] = {
    {.character = "日", .exampleImage = "Ex1", .picture = "p5b1日.bmp", .label = {"Num", 0}, .boxes = {"b1"},
     .hiddenOnDrag = {"T1"}},
    {.character = "月", .exampleImage = "Ex2", .picture = "p5b1月.bmp", .label = {"Num", 1}, .boxes = {"b2"},
     .hiddenOnDrag = {"T2"}},
};
// Each box accepts either tile, so only the number entry differs between the cases below.
constexpr Box boxes[] = {
    {.name = "b1", .exercise = 7, .position = 1, .accepts = {"T1", "T2"}, .source = "T1"},
    {.name = "b2", .exercise = 8, .position = 1, .accepts = {"T1", "T2"}, .source = "T2"},
};
constexpr Tile tiles[] = {
    {.name = "T1", .picture = "p5b1.bmp", .hint1 = "一"},
    {.name = "T2", .picture = "p5b1.bmp", .hint1 = "二"},
};

// Numbered from 07, so "00" lies below the range.
constexpr LessonData fromSeven(std::string_view form, bool passesOverZero) {
    // keepsFirstDigit is false, so a refusal clears the first digit as well. stateAfterNumber -1
    // leaves the entry waiting after an accepted number, and lowest 7 puts "00" through "06" below
    // the range.
    return LessonData{
        .form = form,
        .groupNo = "3",
        .letterNos = {"05"},
        .firstRow = 7,
        .firstExercise = 7,
        .startExercise = 7,
        .prefixes = {"p5b1"},
        .numberEntry = {.lowest = 7,
                        .keepsFirstDigit = false,
                        .stateAfterNumber = -1,
                        .rangeMessage = "輸入錯誤，請重新輸入 07 至 08 ！",
                        .passesOverZero = passesOverZero},
        .chooser = "Form61",
        .finishByTyping = "Form61",
        .exercises = exercises,
        .boxes = boxes,
        .tiles = tiles,
    };
}

// The two lessons differ only in form name and in passesOverZero. Each case loads one of them into
// a fresh world.
constexpr LessonData waits = fromSeven("Waits", true), refuses = fromSeven("Refuses", false);

TEST(ZeroNumberOption, RefusedOrPassedOverAsTheLessonSays) {
    struct Case {
        const LessonData* lesson;
        const char* keys;     // after F3
        const char* current;  // currentExercise after them
        int state;
        const char* message;  // the last message, "" for none
    };
    // With passesOverZero true, "00" is neither accepted nor refused, and the next digit forms the
    // number with the kept "0": "008" gives "08". With it false, "00" is refused like "06". The
    // next digit then starts a new number, so in "008" the "8" meets the first-digit rule, while
    // in "0008" the second "00" is a fresh, accepted "08".
    const Case cases[] = {
        {&waits, "00", "00", -1, ""},
        {&waits, "008", "08", -1, ""},
        {&refuses, "00", "00", 0, "輸入錯誤，請重新輸入 07 至 08 ！"},
        {&refuses, "008", "00", 0, "對不起！輸入錯誤，第一個數字只可選擇 『 0 』或『 1 』 ！"},  // "8" is a first digit now
        {&refuses, "0008", "08", -1, "輸入錯誤，請重新輸入 07 至 08 ！"},
        {&refuses, "06", "00", 0, "輸入錯誤，請重新輸入 07 至 08 ！"},
        {&refuses, "07", "07", -1, ""},
    };
    // A new LessonWorld per case keeps one case's digits and messages out of the next.
    for (auto& tc : cases) {
        LessonWorld w;
        w.add(*tc.lesson);
        // One record per exercise, so both exercises can be typed.
        w.writeRecords({lessonRecord(*tc.lesson, 0), lessonRecord(*tc.lesson, 1)});
        auto& l = w.open(tc.lesson->form, "Form61");
        w.f3();
        w.type(tc.keys);
        const std::string what = std::string(tc.lesson->form) + " " + tc.keys;
        EXPECT_EQ(w.module.currentExercise, tc.current) << what;
        // State 0 follows a refusal, and -1 means the entry still waits after "00" or after an
        // accepted number.
        EXPECT_EQ(w.module.numberEntryState, tc.state) << what;
        EXPECT_EQ(w.lastMessage(), tc.message) << what;
        // The kept first digit is "0" only while the entry waits, and it is cleared to a space
        // after any refusal.
        EXPECT_EQ(w.module.firstDigit, std::string(tc.state == -1 ? "0" : " ")) << what;
        // The lesson opens on 07, marked with "* ". F3 removes the mark, and only choosing 07
        // again puts it back on label 0.
        EXPECT_EQ(l.get("Num", 0).caption(), std::string(std::string(tc.current) == "07" ? "* (07)" : "(07)")) << what;
    }
}

}  // namespace
