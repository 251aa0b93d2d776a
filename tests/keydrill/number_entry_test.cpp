// F3 and an exercise number in every lesson after the first (which has its own tests): one row per
// lesson with the keys typed after F3 and what they lead to, and the keys after a code shorter than
// its exercise has run out into number entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keydrill/lessons/lessons.h"
#include "lesson_play.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;
using lx::testing::letterChooserOf;
using lx::testing::twoDigits;
using lx::testing::magenta;
using lx::testing::teal;

namespace {

const char* const firstOnly0 = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！";
const char* const first01 = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』或『 1 』 ！";
const char* const first01Spaced = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 或 『 1 』！";

// Keys typed after F3, with the lesson opened afresh.
struct Entry {
    const char* keys;
    const char* current;  // currentExercise after the keys
    int state;            // numberEntryState after the keys
    const char* message;  // the last message, "" for none
    const char* title = "錯誤";  // its title ("keydrill": none of its own, the program's)
};

// An exercise whose record holds only its first letter's code: that letter typed after choosing
// it, then the keys.
struct AfterShortCode {
    std::size_t exercise;  // its index in the lesson's tables
    const char* keys;
    const char* current;  // currentExercise after the keys
    const char* message;  // the last message, "" for none
};

// What is typed before F3.
enum class Before { Nothing, FirstExerciseTyped };

struct LessonEntries {
    const LessonData* lesson;
    std::vector<Entry> entries;
    std::vector<AfterShortCode> afterShortCode;
    Before before = Before::Nothing;
};

const LessonEntries table[] = {
    // 減: only the keys 1 to 3 complete a number; the state stays -1 after one.
    {&lessons::form2,
     {{"03", "03", -1, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"1", "00", 0, firstOnly0}},
     {{1, "3", "03", ""}}},
    // 乘: up to 11; "00" waits for another second digit; a non-digit clears both digits.
    {&lessons::form3,
     {{"11", "11", -1, ""},
      {"12", "00", 0, "輸入錯誤，請重新輸入 01 至 11 ！"},
      {"007", "07", -1, ""},
      {"1x05", "05", -1, "輸入錯誤，請重新輸入 01 至 11 ！"},
      {"2", "00", 0, first01}},
     {}},
    {&lessons::form4,
     {{"003", "03", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"}},
     {}},
    {&lessons::form5,
     {{"004", "04", -1, ""},
      {"1", "00", 0, firstOnly0}},
     {}},
    {&lessons::form6,
     {{"002", "02", -1, ""},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"}},
     {{1, "3", "03", ""}}},
    {&lessons::form7,
     {{"08", "08", -1, ""},
      {"09", "00", 0, "輸入錯誤，請重新輸入 01 至 08 ！"},
      {" ", "00", 0, firstOnly0}},
     {}},
    {&lessons::form8,
     {{"05", "05", -1, ""},
      {"06", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"}},
     {}},
    {&lessons::form9,
     {{"004", "04", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"}},
     {}},
    // 右伸: the first-digit message has no title of its own; a number leaves the state at 0.
    {&lessons::form10,
     {{"04", "04", 0, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"1", "00", 0, firstOnly0, "keydrill"},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"}},
     {{1, "3", "00", firstOnly0}, {1, "03", "03", ""}}},
    {&lessons::form11,
     {{"03", "03", -1, ""},
      {"1", "00", 0, firstOnly0},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {" ", "00", 0, firstOnly0},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"0504", "04", -1, "輸入錯誤，請重新輸入 01 至 04 ！"}},
     {{2, "4", "04", ""}}},
    {&lessons::form12,
     {{"04", "04", -1, ""},
      {"05", "05", -1, ""},
      {"06", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"a", "00", 0, firstOnly0}},
     {{4, "0", "00", "輸入錯誤，請重新輸入 01 至 05 ！"}}},
    {&lessons::form13,
     {{"03", "03", -1, ""},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"1", "00", 0, firstOnly0}},
     {}},
    {&lessons::form14,
     {{"04", "04", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"1", "00", 0, firstOnly0}},
     {{3, "2", "02", ""}}},
    {&lessons::form15,
     {{"05", "05", -1, ""},
      {"09", "09", -1, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 09 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 09 ！"},
      {"a", "00", 0, firstOnly0}},
     {{0, "9", "09", ""}}},
    // 下分, 左分, 右分: "0" and then a key of the range; any other second key, "0" included,
    // clears both digits.
    {&lessons::form16,
     {{"05", "05", -1, ""},
      {"03", "03", -1, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"06", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"1", "00", 0, firstOnly0},
      {"102", "02", -1, firstOnly0},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"}},
     {{3, "5", "05", ""}, {3, "0", "00", "輸入錯誤，請重新輸入 01 至 05 ！"}}},
    {&lessons::form17,
     {{"04", "04", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"00a", "00", 0, firstOnly0},
      {"1", "00", 0, firstOnly0}},
     {{2, "4", "04", ""}}},
    {&lessons::form18,
     {{"03", "03", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"09", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {" ", "00", 0, firstOnly0}},
     {{0, "2", "02", ""}}},
    // 上開: "0" or "1"; "00" waits for another second digit; above 10 or a non-digit clears both.
    {&lessons::form19,
     {{"10", "10", -1, ""},
      {"05", "05", -1, ""},
      {"003", "03", -1, ""},
      {"15", "00", 0, "輸入錯誤，請重新輸入 01 至 10 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 10 ！"},
      {"0x3", "00", 0, first01},
      {"2", "00", 0, first01},
      {"1", "00", -1, ""}},
     {{1, "3", "03", ""}, {5, "0", "00", ""}}},
    // 下開: the first-digit message alone has no title of its own.
    {&lessons::form20,
     {{"06", "06", -1, ""},
      {"01", "01", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"1", "00", 0, firstOnly0, "keydrill"},
      {"a", "00", 0, firstOnly0, "keydrill"},
      {"104", "04", -1, firstOnly0, "keydrill"}},
     {{4, "2", "02", ""}}},
    {&lessons::form21,
     {{"07", "07", -1, ""},
      {"08", "00", 0, "輸入錯誤，請重新輸入 01 至 07 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 07 ！"},
      {"1", "00", 0, firstOnly0},
      {" ", "00", 0, firstOnly0},
      {"0803", "03", -1, "輸入錯誤，請重新輸入 01 至 07 ！"}},
     {{6, "3", "03", ""}}},
    {&lessons::form22,
     {{"05", "05", -1, ""},
      {"06", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"1", "00", 0, firstOnly0}},
     {{2, "5", "05", ""}}},
    {&lessons::form23,
     {{"03", "03", -1, ""},
      {"06", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"1", "00", 0, firstOnly0}},
     {{1, "3", "03", ""}, {1, "0", "00", "輸入錯誤，請重新輸入 01 至 05 ！"}}},
    // Only "0" is a first digit; only 1 to the last exercise complete a number, which leaves the
    // state at -1; "0", a letter or Space as second key clears both digits.
    {&lessons::form24,
     {{"04", "04", -1, ""},
      {"01", "01", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"1", "00", 0, firstOnly0},
      {"0503", "03", -1, "輸入錯誤，請重新輸入 01 至 04 ！"}},
     {{2, "1", "01", ""}}},
    {&lessons::form25,
     {{"06", "06", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {" ", "00", 0, firstOnly0}},
     {{0, "4", "04", ""}}},
    {&lessons::form26,
     {{"04", "04", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"1", "00", 0, firstOnly0},
      {"0502", "02", -1, "輸入錯誤，請重新輸入 01 至 04 ！"}},
     {{1, "0", "00", "輸入錯誤，請重新輸入 01 至 04 ！"}}},
    {&lessons::form27,
     {{"03", "03", -1, ""},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"}},
     {{1, "3", "03", ""}}},
    {&lessons::form28,
     {{"07", "07", -1, ""},
      {"08", "00", 0, "輸入錯誤，請重新輸入 01 至 07 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 07 ！"},
      {"x", "00", 0, firstOnly0}},
     {{6, "2", "02", ""}}},
    // 正日: "0" first; only the keys 1 to 8 complete a number, "0" included among the refused.
    {&lessons::form29,
     {{"05", "05", -1, ""},
      {"08", "08", -1, ""},
      {"09", "00", 0, "輸入錯誤，請重新輸入 01 至 08 ！"},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 08 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 08 ！"},
      {"1", "00", 0, firstOnly0},
      {"0903", "03", -1, "輸入錯誤，請重新輸入 01 至 08 ！"}},
     {{3, "1", "01", ""}, {5, "0", "00", "輸入錯誤，請重新輸入 01 至 08 ！"}}},
    // 橫日 and 月: "00" is passed over silently and the next digit completes the number.
    {&lessons::form30,
     {{"03", "03", -1, ""},
      {"06", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"00", "00", -1, ""},
      {"003", "03", -1, ""},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {" ", "00", 0, firstOnly0},
      {"1", "00", 0, firstOnly0}},
     {{1, "4", "04", ""}}},
    {&lessons::form31,
     {{"06", "06", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"004", "04", -1, ""},
      {"5", "00", 0, firstOnly0},
      {"0704", "04", -1, "輸入錯誤，請重新輸入 01 至 06 ！"}},
     {{1, "0", "00", ""}}},
    // 口: "0" or "1" first, 01 to 12.
    {&lessons::form32,
     {{"12", "12", -1, ""},
      {"10", "10", -1, ""},
      {"13", "00", 0, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"1305", "05", -1, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"007", "07", -1, ""},
      {"1x", "00", 0, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"2", "00", 0, first01}},
     {{5, "9", "09", ""}}},
    // 一口: first digit 0 or 1, numbers 01 to 12; "00" waits for another second digit.
    {&lessons::form33,
     {{"12", "12", -1, ""},
      {"07", "07", -1, ""},
      {"2", "00", 0, first01},
      {"203", "03", -1, first01},
      {"15", "00", 0, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"1509", "09", -1, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"005", "05", -1, ""},
      {"00", "00", -1, ""},
      {"00x", "00", 0, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"1 ", "00", 0, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"x", "00", 0, first01}},
     {{11, "1", "11", ""}, {11, "x", "00", "輸入錯誤，請重新輸入 01 至 12 ！"}},
     Before::FirstExerciseTyped},
    // 口一: first digit 0 alone, numbers 01 to 04.
    {&lessons::form34,
     {{"04", "04", -1, ""},
      {"003", "03", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"1", "00", 0, firstOnly0},
      {" ", "00", 0, firstOnly0},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"}},
     {{3, "2", "02", ""}},
     Before::FirstExerciseTyped},
    // 正工, 橫工, 橫丰.
    {&lessons::form35,
     {{"02", "02", -1, ""},
      {"003", "03", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"1", "00", 0, firstOnly0}},
     {},
     Before::FirstExerciseTyped},
    // 正丰: first digit 0 or 1, numbers 01 to 10.
    {&lessons::form36,
     {{"10", "10", -1, ""},
      {"15", "00", 0, "輸入錯誤，請重新輸入 01 至 10 ！"},
      {"1503", "03", -1, "輸入錯誤，請重新輸入 01 至 10 ！"},
      {"004", "04", -1, ""},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 10 ！"},
      {"2", "00", 0, first01}},
     {{7, "9", "09", ""}},
     Before::FirstExerciseTyped},
    // 夕: first digit 0 alone, numbers 01 to 03.
    {&lessons::form37,
     {{"03", "03", -1, ""},
      {"002", "02", -1, ""},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"1", "00", 0, firstOnly0}},
     {{2, "1", "01", ""}},
     Before::FirstExerciseTyped},
    // 女, 上 and 下斤: a second "0" gives "00" and waits for another digit; a digit past the last
    // exercise or any other key clears both digits.
    {&lessons::form38,
     {{"03", "03", -1, ""},
      {"002", "02", -1, ""},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0a01", "01", -1, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"1", "00", 0, firstOnly0},
      {" ", "00", 0, firstOnly0}},
     {{2, "1", "01", ""}}},
    {&lessons::form39,
     {{"06", "06", -1, ""},
      {"004", "04", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"6", "00", 0, firstOnly0}},
     {{3, "6", "06", ""}, {4, "0", "00", ""}}},
    {&lessons::form40,
     {{"04", "04", -1, ""},
      {"003", "03", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"2", "00", 0, firstOnly0}},
     {{1, "4", "04", ""}}},
    // 上天: the second digit must be 1 to 7 itself, so "00" is refused at once.
    {&lessons::form41,
     {{"07", "07", -1, ""},
      {"05", "05", -1, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 07 ！"},
      {"08", "00", 0, "輸入錯誤，請重新輸入 01 至 07 ！"},
      {"0k", "00", 0, "輸入錯誤，請重新輸入 01 至 07 ！"},
      {"1", "00", 0, firstOnly0}},
     {{6, "0", "00", "輸入錯誤，請重新輸入 01 至 07 ！"}, {6, "3", "03", ""}}},
    // 下天 and 上土: only the keys of their exercises complete a number.
    {&lessons::form42,
     {{"02", "02", -1, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 02 ！"},
      {"03", "00", 0, "輸入錯誤，請重新輸入 01 至 02 ！"},
      {"1", "00", 0, firstOnly0}},
     {{1, "1", "01", ""}}},
    {&lessons::form43,
     {{"03", "03", -1, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"1", "00", 0, firstOnly0}},
     {}},
    // 下土, 正半, 橫半: "00" waits for another second digit; anything else out of range starts over.
    {&lessons::form44,
     {{"003", "03", -1, ""},
      {"05", "05", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 05 ！"},
      {"07a", "00", 0, firstOnly0}},
     {{4, "1", "01", ""}}},
    {&lessons::form45,
     {{"08", "08", -1, ""},
      {"005", "05", -1, ""},
      {"09", "00", 0, "輸入錯誤，請重新輸入 01 至 08 ！"},
      {"5", "00", 0, firstOnly0}},
     {{5, "1", "01", ""}}},
    {&lessons::form46,
     {{"03", "03", -1, ""},
      {"002", "02", -1, ""},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0403", "03", -1, "輸入錯誤，請重新輸入 01 至 03 ！"}},
     {{0, "1", "01", ""}}},
    // 0 is the only first digit; "00" waits for another second digit; a refusal starts again.
    {&lessons::form47,
     {{"02", "02", -1, ""},
      {"003", "03", -1, ""},
      {"04", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"1", "00", 0, firstOnly0},
      {" ", "00", 0, firstOnly0}},
     {{1, "3", "03", ""}}},
    {&lessons::form48,
     {{"03", "03", -1, ""},
      {"00", "00", -1, ""},
      {"09", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"},
      {"0 ", "00", 0, "輸入錯誤，請重新輸入 01 至 03 ！"}},
     {{0, "2", "02", ""}}},
    // 蛇仔: up to 11; a second key that is no digit clears both digits.
    {&lessons::form49,
     {{"11", "11", -1, ""},
      {"005", "05", -1, ""},
      {"12", "00", 0, "輸入錯誤，請重新輸入 01 至 11 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 11 ！"},
      {"0x03", "03", -1, "輸入錯誤，請重新輸入 01 至 11 ！"},
      {"2", "00", 0, first01}},
     {{6, "9", "09", ""}}},
    {&lessons::form50,
     {{"09", "09", -1, ""},
      {"007", "07", -1, ""},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 09 ！"},
      {"1", "00", 0, firstOnly0}},
     {{7, "1", "01", ""}}},
    {&lessons::form51,
     {{"03", "03", -1, ""},
      {"002", "02", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"1", "00", 0, firstOnly0}},
     {{2, "4", "04", ""}}},
    {&lessons::form52,
     {{"04", "04", -1, ""},
      {"002", "02", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"5", "00", 0, firstOnly0}},
     {{1, "6", "06", ""}}},
    // 下左角, part one: first digit 0 only, second 0 to 6; a number leaves the state at -1.
    {&lessons::form53,
     {{"04", "04", -1, ""},
      {"005", "05", -1, ""},
      {"07", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"0x", "00", 0, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"0x06", "06", -1, "輸入錯誤，請重新輸入 01 至 06 ！"},
      {"1", "00", 0, firstOnly0},
      {" ", "00", 0, firstOnly0}},
     {{3, "6", "06", ""}}},
    // Part two: 07 to 12; "00" is refused as any number below 07.
    {&lessons::form54,
     {{"07", "07", -1, ""},
      {"12", "12", -1, ""},
      {"00", "00", 0, "輸入錯誤，請重新輸入 07 至 12 ！"},
      {"06", "00", 0, "輸入錯誤，請重新輸入 07 至 12 ！"},
      {"13", "00", 0, "輸入錯誤，請重新輸入 07 至 12 ！"},
      {"1a", "00", 0, "輸入錯誤，請重新輸入 07 至 12 ！"},
      {"2", "00", 0, first01Spaced}},
     {{3, "1", "11", ""}}},
    // 上右角: 01 to 10; "00" waits for another second digit.
    {&lessons::form55,
     {{"10", "10", -1, ""},
      {"007", "07", -1, ""},
      {"11", "00", 0, "輸入錯誤，請重新輸入 01 至 10 ！"},
      {"1x", "00", 0, "輸入錯誤，請重新輸入 01 至 10 ！"},
      {"2", "00", 0, first01}},
     {{6, "9", "09", ""}}},
    // 下右角: 01 to 04.
    {&lessons::form56,
     {{"03", "03", -1, ""},
      {"004", "04", -1, ""},
      {"05", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"0a", "00", 0, "輸入錯誤，請重新輸入 01 至 04 ！"},
      {"5", "00", 0, firstOnly0}},
     {{0, "4", "04", ""}}},
    // 田: 01 to 12.
    {&lessons::form57,
     {{"12", "12", -1, ""},
      {"004", "04", -1, ""},
      {"13", "00", 0, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"1x05", "05", -1, "輸入錯誤，請重新輸入 01 至 12 ！"},
      {"2", "00", 0, first01}},
     {{11, "0", "10", ""}}},
};

std::string nameOf(const ::testing::TestParamInfo<const LessonEntries*>& info) { return std::string(info.param->lesson->form); }

class LessonNumberEntry : public ::testing::TestWithParam<const LessonEntries*> {
protected:
    const LessonData& d() const { return *GetParam()->lesson; }
    int number(std::size_t i) const { return d().firstExercise + static_cast<int>(i); }
    // Every exercise label plain and teal, but the chosen number's ("00": none) marked in magenta.
    void expectLabels(LessonForm& l, const std::string& current, const std::string& what) {
        const int chosen = std::stoi(current);
        for (std::size_t i = 0; i < d().exercises.size(); ++i) {
            const Exercise& e = d().exercises[i];
            Control& label = l.get(e.label.name, e.label.index);
            const bool marked = number(i) == chosen;
            EXPECT_EQ(label.foreColor(), marked ? magenta : teal) << what << " " << e.character;
            EXPECT_EQ(label.caption(), (marked ? "* (" : "(") + twoDigits(number(i)) + ")") << what << " " << e.character;
        }
    }
};

// Each row in one run of the lesson, left by its letter-choice menu and opened afresh for the next.
TEST_P(LessonNumberEntry, DigitsMessagesAndState) {
    LessonWorld w;
    w.writeRecords(lx::testing::recordsFor(d()));
    LessonForm* l = nullptr;
    for (const Entry& tc : GetParam()->entries) {
        if (l && l->isLoaded()) w.h.app.menuClick(*l, "chosechar");
        l = &w.open(d().form, letterChooserOf(d()));
        w.h.boxes.asked.clear();
        w.h.sound.played.clear();
        const bool firstTyped = GetParam()->before == Before::FirstExerciseTyped;
        if (firstTyped) w.type(exerciseKeys(d(), 0));
        w.f3();
        expectLabels(*l, "00", "F3");
        w.type(tc.keys);
        const std::string what = std::string(d().form) + " \"" + tc.keys + "\"";
        EXPECT_EQ(w.module.currentExercise, tc.current) << what;
        EXPECT_EQ(w.module.numberEntryState, tc.state) << what;
        EXPECT_EQ(w.module.codePosition, 1) << what;
        EXPECT_EQ(w.lastMessage(), tc.message) << what;
        if (*tc.message) {
            EXPECT_EQ(w.h.boxes.asked.back().title, tc.title) << what;
            EXPECT_EQ(w.h.boxes.asked.back().icon, MsgIcon::Critical) << what;
        }
        if (std::string(tc.keys).find(' ') != std::string::npos) {
            EXPECT_EQ(w.soundNames().back(), "rmp.wav") << what;
        }
        expectLabels(*l, tc.current, what);
        // The boxes stay as they were.
        for (auto& b : d().boxes)
            EXPECT_EQ(l->get(b.name).enabled(), !(firstTyped && d().exercises[0].boxes.contains(b.name))) << what << " " << b.name;
    }
}

// The letter typed leaves the number entry as the chosen number left it: a lesson that keeps the
// state at -1 takes the next key as the second digit after the kept "0", the others start again
// at the first. The labels stay, and the exercise's further boxes are left to dragging.
class LessonShortCode : public LessonNumberEntry {};

TEST_P(LessonShortCode, KeysAfterTheCodeRunsOut) {
    for (const AfterShortCode& tc : GetParam()->afterShortCode) {
        auto records = lx::testing::recordsFor(d());
        records[lx::testing::recordIndex(d(), tc.exercise)].replace(8, 12, "000000000000");
        LessonWorld w;
        w.writeRecords(records);
        auto& l = w.open(d().form, letterChooserOf(d()));
        const std::string number = twoDigits(this->number(tc.exercise));
        const std::string what = std::string(d().form) + " " + number + " then \"" + tc.keys + "\"";
        w.f3();
        w.type(number);
        ASSERT_EQ(w.module.currentExercise, number) << what;
        const int stateAfterNumber = w.module.numberEntryState;
        w.type(exerciseKeys(d(), tc.exercise).substr(0, 1));
        ASSERT_EQ(w.module.currentExercise, "00") << what;
        EXPECT_EQ(w.module.numberEntryState, stateAfterNumber) << what;
        const Exercise& e = d().exercises[tc.exercise];
        EXPECT_FALSE(l.get(e.boxes[0]).enabled()) << what;
        EXPECT_TRUE(l.get(e.boxes[1]).enabled()) << what << ": the rest is left to dragging";
        EXPECT_EQ(l.get(e.label.name, e.label.index).caption(), "* (" + number + ")") << what << ": the labels stay";
        w.type(tc.keys);
        EXPECT_EQ(w.module.currentExercise, tc.current) << what;
        if (*tc.message) {
            EXPECT_EQ(w.lastMessage(), tc.message) << what;
        } else {
            EXPECT_TRUE(w.h.boxes.asked.empty()) << what << ": " << w.lastMessage();
        }
    }
}

std::vector<const LessonEntries*> rows(bool withShortCodes) {
    std::vector<const LessonEntries*> out;
    for (const LessonEntries& r : table)
        if (!withShortCodes || !r.afterShortCode.empty()) out.push_back(&r);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonNumberEntry, ::testing::ValuesIn(rows(false)), nameOf);
INSTANTIATE_TEST_SUITE_P(Lessons, LessonShortCode, ::testing::ValuesIn(rows(true)), nameOf);

// The table holds a row for every lesson after the first, in chooser order.
TEST(LessonNumberEntryTable, EveryLessonButTheFirstHasItsRow) {
    const auto lessons = allLessons();
    ASSERT_EQ(std::size(table) + 1, lessons.size());
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(table[i].lesson, lessons[i + 1]) << i;
        EXPECT_FALSE(table[i].entries.empty()) << table[i].lesson->form;
    }
}

}  // namespace
