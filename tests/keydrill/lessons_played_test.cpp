// Every lesson window played the ways a learner plays it: opened from its letter chooser, typed
// through, dragged through, mixed, typed backwards by number, left by its menus, its hints read and
// its boxes tried with every tile. What each lesson expects comes from its own tables; the lesson
// files' tests keep only what is that lesson's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "keydrill/shell.h"
#include "lesson_play.h"
#include "platform/big5.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::everyRecord;
using lx::testing::LessonWorld;
using lx::testing::letterChooserOf;
using lx::testing::twoDigits;
using lx::testing::magenta;
using lx::testing::teal;

namespace {

constexpr const char* generalHint = "請指向晶格字母，然後按著滑鼠右鍵來看提示";

struct LessonCase {
    const LessonData* data;
};

std::vector<LessonCase> everyLesson() {
    std::vector<LessonCase> out;
    for (const LessonData* l : allLessons()) out.push_back({l});
    return out;
}


// The chooser option that opens the lesson, or "" where none does (a lesson's second window).
std::string optionOf(const LessonData& l) {
    const auto& options = chooserTable(l.groupNo[0] - '0').options;
    for (std::size_t k = 0; k < options.size(); ++k)
        if (options[k].action == ChooserOption::Action::Lesson && l.form == options[k].opens)
            return "Option" + std::to_string(k + 1);
    return "";
}


class PlayedLesson : public lx::testing::LessonPlay<LessonCase> {
protected:
    void SetUp() override { openFrom(chooser(), everyRecord()); }
    std::string chooser() const { return letterChooserOf(d()); }
    std::string_view typingEnd() const { return d().finishByTyping; }
    std::string_view dragEnd() const { return d().finishByDrag.empty() ? d().finishByTyping : d().finishByDrag; }
    Control& label(std::size_t i) { return c(ex(i).label.name, ex(i).label.index); }
    Control& hint() { return c(d().hintLabel.name, d().hintLabel.index); }
    Control& hint2() { return c(d().hintLabel2.name, d().hintLabel2.index); }
    std::string marked(int n) const { return "* (" + twoDigits(n) + ")"; }
    std::string plain(int n) const { return "(" + twoDigits(n) + ")"; }
    std::size_t startIndex() const { return static_cast<std::size_t>(d().startExercise - d().firstExercise); }
    long soundingBoxes() const {
        return std::count_if(d().boxes.begin(), d().boxes.end(), [](const Box& b) { return b.sounds; });
    }
    // Whether typing exercise i through hides the tile: some box of it with that source hides it.
    bool typingHides(std::size_t i, std::string_view tile) const {
        for (auto box : ex(i).boxes) {
            const Box* b = findBox(d(), box);
            if (b->source == tile && b->hidesSource) return true;
        }
        return false;
    }
    void dropSource(std::string_view box) { w.drop(*lesson, sourceOf(box), box); }
};

TEST_P(PlayedLesson, OpensOnItsStartExerciseWithEverythingInPlace) {
    EXPECT_TRUE(w.h.boxes.asked.empty()) << w.lastMessage();
    EXPECT_EQ(lesson->caption(), d().caption);
    if (d().maximized) {
        EXPECT_EQ(lesson->windowState(), WindowState::Maximized);
    }
    EXPECT_EQ(w.module.currentExercise, twoDigits(d().startExercise));
    EXPECT_EQ(w.module.numberEntryState, 0);
    EXPECT_EQ(w.module.codePosition, 1);
    EXPECT_EQ(w.module.exerciseCount, d().firstRow == 1 ? static_cast<int>(d().exercises.size()) : 0);
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        const bool current = number(i) == d().startExercise;
        EXPECT_EQ(label(i).caption(), current ? marked(number(i)) : plain(number(i)));
        EXPECT_EQ(label(i).foreColor(), current ? magenta : teal);
        EXPECT_EQ(LessonWorld::pictureFile(c(ex(i).exampleImage)), std::string(ex(i).picture));
        EXPECT_EQ(c(ex(i).exampleImage).dragMode(), ex(i).exampleDraggable ? DragMode::Automatic : DragMode::Manual);
        // Each exercise's row holds its own record.
        const auto row = static_cast<std::size_t>(number(i));
        EXPECT_EQ(w.module.exerciseList[row], lessonRecord(d(), i)) << ex(i).character;
        EXPECT_EQ(w.module.lettersPerExercise[row], static_cast<int>(ex(i).boxes.size())) << ex(i).character;
    }
    for (auto& t : d().tiles) {
        EXPECT_TRUE(c(t.name).visible()) << t.name;
        EXPECT_EQ(c(t.name).dragMode(), DragMode::Automatic) << t.name;
        EXPECT_EQ(LessonWorld::pictureFile(c(t.name)), std::string(t.picture)) << t.name;
    }
    // Tiles of one file are loads of their own: a box tells them apart.
    for (auto& a : d().tiles)
        for (auto& b : d().tiles)
            if (&a != &b) {
                EXPECT_NE(c(a.name).picture(), c(b.name).picture()) << a.name << " " << b.name;
            }
    for (auto& p : d().pictures) {
        EXPECT_EQ(LessonWorld::pictureFile(c(p.name)), std::string(p.picture)) << p.name;
        EXPECT_EQ(c(p.name).dragMode(), p.draggable ? DragMode::Automatic : DragMode::Manual) << p.name;
    }
    for (auto& b : d().boxes) {
        EXPECT_TRUE(c(b.name).enabled()) << b.name;
        EXPECT_EQ(c(b.name).picture(), nullptr) << b.name;
    }
    EXPECT_EQ(c(d().title.control.name, d().title.control.index).caption(), withGlyphs(d().title.caption));
    for (auto& n : d().nameLabels) EXPECT_EQ(c(n.control.name, n.control.index).caption(), withGlyphs(n.caption));
    const HintSetup& hs = d().hintSetup;
    EXPECT_EQ(hint().caption(), hs.caption == HintCaption::Hint ? "提示" : "");
    EXPECT_EQ(hint().font().size, hs.setsFontAndColor ? 10 : d().hintDesignSize);
    EXPECT_EQ(hint().foreColor(), hs.setsFontAndColor ? hs.color : d().hintDesignColor);
    if (hs.hasSecondLine) {
        EXPECT_FALSE(hint2().visible());
    } else {
        EXPECT_EQ(lesson->find(d().hintLabel2.name, d().hintLabel2.index), nullptr) << "no second hint line";
    }
    std::vector<std::string> menus;
    for (auto& m : lesson->menus()) menus.push_back(m->caption());
    EXPECT_EQ(menus, (std::vector<std::string>{std::string(d().menus.chosechar), std::string(d().menus.chosegroup),
                                                std::string(d().menus.exit)}));
}

TEST_P(PlayedLesson, OpensFromItsLetterChooser) {
    const std::string option = optionOf(d());
    if (option.empty()) GTEST_SKIP() << "no option opens " << d().form << ": the lesson before it does";
    LessonWorld fresh;
    fresh.writeRecords(everyRecord());
    fresh.h.app.start("Form58");
    Form& from = fresh.h.app.form(chooser());
    fresh.h.app.dispatch([&] {
        from.show();
        fresh.h.app.form("Form58").hide();
    });
    fresh.h.app.click(from.get(option));
    fresh.h.app.click(from.get("Command1"));
    EXPECT_TRUE(fresh.h.app.form(d().form).isVisible());
    EXPECT_FALSE(from.isVisible());
}

TEST_P(PlayedLesson, TypedThroughEndsWhereItsTypingLeads) {
    for (std::size_t i = startIndex(); i < d().exercises.size(); ++i) {
        ASSERT_EQ(w.module.currentExercise, twoDigits(number(i))) << "the next exercise becomes current";
        ASSERT_EQ(w.module.codePosition, 1);
        w.type(keys(i));
        if (i + 1 == d().exercises.size()) break;
        expectFinished(i, false);
        EXPECT_EQ(label(i).caption(), plain(number(i)));
        EXPECT_EQ(label(i).foreColor(), teal);
        EXPECT_EQ(label(i + 1).caption(), marked(number(i + 1)));
        for (auto box : ex(i).boxes) {
            EXPECT_EQ(c(box).picture(), c(sourceOf(box)).picture()) << box;
            EXPECT_EQ(c(sourceOf(box)).visible(), !typingHides(i, sourceOf(box))) << sourceOf(box);
        }
    }
    expectEndedAt(typingEnd());
    auto sounds = w.soundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "type.wav"), soundingBoxes());
    EXPECT_EQ(static_cast<long>(sounds.size()), soundingBoxes()) << "typing never sounds tada.wav";
}

TEST_P(PlayedLesson, DraggedThroughEndsWhereItsDropsLead) {
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        for (auto box : ex(i).boxes) dropSource(box);
        if (i + 1 == d().exercises.size()) break;
        expectFinished(i, true);
        for (auto tile : ex(i).hiddenOnDrag) EXPECT_FALSE(c(tile).visible()) << tile;
        EXPECT_EQ(w.module.currentExercise, twoDigits(d().startExercise)) << "drops leave the typing alone";
        EXPECT_EQ(label(startIndex()).caption(), marked(d().startExercise));
    }
    expectEndedAt(dragEnd());
    auto sounds = w.soundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tada.wav"), static_cast<long>(d().exercises.size()));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "smc.wav"), static_cast<long>(boxCount()));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "mer.wav"), 0);
    EXPECT_EQ(sounds.back(), "tada.wav") << "the last drop completes its exercise before the lesson ends";
}

TEST_P(PlayedLesson, MixedTypingAndDroppingEndsTheLesson) {
    // Even exercises: the first letter typed, the rest dropped (completed by drag); odd ones: all
    // but the last box dropped, then the whole code typed (completed by typing).
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        const auto& boxes = ex(i).boxes;
        const std::size_t k = boxes.size();
        const bool last = i + 1 == d().exercises.size();
        if (i % 2 == 0) {
            choose(i);
            w.type(keys(i)[0]);
            for (std::size_t p = 1; p < k; ++p) dropSource(boxes[p]);
        } else if (k == 1) {
            dropSource(boxes[0]);
        } else {
            for (std::size_t p = 0; p + 1 < k; ++p) dropSource(boxes[p]);
            choose(i);
            w.type(keys(i));
        }
        if (last) break;
        expectFinished(i, i % 2 == 0 ? k > 1 : k == 1);
    }
    EXPECT_FALSE(lesson->isLoaded());
    const bool byDrop = (d().exercises.size() - 1) % 2 == 0 ? ex(d().exercises.size() - 1).boxes.size() > 1
                                                            : ex(d().exercises.size() - 1).boxes.size() == 1;
    expectEndedAt(byDrop ? dragEnd() : typingEnd());
}

// The exercises taken backwards, each by number, its code typed: every one completes although
// the next one is already filled, and the last key of the first exercise ends the lesson.
TEST_P(PlayedLesson, TypedBackwardsByNumberEndsWhereItsTypingLeads) {
    for (std::size_t i = d().exercises.size(); i-- > 0;) {
        choose(i);
        w.type(keys(i));
        if (i == 0) break;
        expectFinished(i, false);
        EXPECT_EQ(w.module.currentExercise, twoDigits(number(i)));
        EXPECT_EQ(label(i).caption(), plain(number(i)));
        EXPECT_TRUE(w.h.boxes.asked.empty()) << w.lastMessage();
    }
    expectEndedAt(typingEnd());
}

// The last exercise typed while the others are open: the lesson stays with no exercise marked,
// and typing goes back to the code's first letter, or stays at its last where the lesson keeps
// the position. The code typed on refills the boxes it reaches and completes the exercise again.
TEST_P(PlayedLesson, LastExerciseTypedWhileTheOthersAreOpen) {
    const std::size_t last = d().exercises.size() - 1;
    const std::string k = keys(last);
    const int length = static_cast<int>(k.size());
    choose(last);
    w.type(k);
    ASSERT_TRUE(lesson->isLoaded());
    expectFinished(last, false);
    EXPECT_EQ(w.module.currentExercise, twoDigits(number(last)));
    EXPECT_EQ(label(last).caption(), plain(number(last)));
    EXPECT_EQ(label(last).foreColor(), teal);
    EXPECT_EQ(w.module.codePosition, d().resetsPositionAfterLast ? 1 : length);
    w.h.sound.played.clear();
    // Typed again from where typing stands: the whole code, or its last letter.
    const std::string again = d().resetsPositionAfterLast ? k : k.substr(k.size() - 1);
    w.type(again);
    long sounding = 0;
    for (std::size_t p = k.size() - again.size(); p < k.size(); ++p) sounding += findBox(d(), ex(last).boxes[p])->sounds;
    EXPECT_EQ(w.soundNames(), std::vector<std::string>(static_cast<std::size_t>(sounding), "type.wav"));
    for (auto box : ex(last).boxes) EXPECT_EQ(c(box).picture(), c(sourceOf(box)).picture()) << box;
    EXPECT_EQ(w.module.currentExercise, twoDigits(number(last)));
    EXPECT_EQ(w.module.codePosition, d().resetsPositionAfterLast ? 1 : length);
    EXPECT_TRUE(w.h.boxes.asked.empty()) << w.lastMessage();
    EXPECT_TRUE(lesson->isLoaded());
}

// An exercise typed through while a box the next one watches (its own, or those its tables name)
// holds a drop: the next one is held back, no exercise is marked and typing stays at the typed
// one's last letter. Drops on the next exercise's other boxes do not hold it back.
TEST_P(PlayedLesson, NextExerciseHeldBackByADropOnABoxItWatches) {
    auto reopen = [&] {
        w.h.app.menuClick(*lesson, "chosechar");
        lesson = &w.open(d().form, chooser());
        w.h.sound.played.clear();
        w.h.boxes.asked.clear();
    };
    for (std::size_t i = 0; i + 1 < d().exercises.size(); ++i) {
        const Exercise& next = ex(i + 1);
        const auto& watched = next.emptyForCurrent.empty() ? next.boxes : next.emptyForCurrent;
        const std::string k = keys(i);
        for (auto box : watched) {
            if (ex(i).boxes.contains(box)) continue;
            const std::string what = std::string(ex(i).character) + " after a drop on " + std::string(box);
            reopen();
            dropSource(box);
            choose(i);
            w.type(k);
            expectFinished(i, false);
            EXPECT_EQ(w.module.currentExercise, twoDigits(number(i))) << what;
            EXPECT_EQ(w.module.codePosition, static_cast<int>(k.size())) << what;
            for (std::size_t j = 0; j < d().exercises.size(); ++j) {
                EXPECT_EQ(label(j).caption(), plain(number(j))) << what;
                EXPECT_EQ(label(j).foreColor(), teal) << what;
            }
            // Its last letter again fills its last box again, and it stays current.
            w.h.sound.played.clear();
            w.type(k.back());
            EXPECT_EQ(w.soundNames().empty(), !findBox(d(), ex(i).boxes[ex(i).boxes.size() - 1])->sounds) << what;
            EXPECT_EQ(w.module.currentExercise, twoDigits(number(i))) << what;
            EXPECT_TRUE(w.h.boxes.asked.empty()) << what << ": " << w.lastMessage();
            EXPECT_TRUE(lesson->isLoaded()) << what;
        }
        std::vector<std::string_view> others;
        for (auto box : next.boxes)
            if (!watched.contains(box) && !ex(i).boxes.contains(box)) others.push_back(box);
        if (others.empty()) continue;
        reopen();
        for (auto box : others) dropSource(box);
        choose(i);
        w.type(k);
        EXPECT_EQ(w.module.currentExercise, twoDigits(number(i + 1))) << next.character << " follows";
        EXPECT_EQ(label(i + 1).caption(), marked(number(i + 1))) << next.character;
    }
}

// A box that takes another letter tile than its own: that tile fills it and stays where it is;
// the drops that finish the exercise complete it and hide the tiles of the exercise's own (a
// one-box exercise: its box's own tile), not the other letter unless it is one of them.
TEST_P(PlayedLesson, AnotherLetterFillsALetterBoxAndTheCompletionHidesTheExercisesOwn) {
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        for (auto boxName : ex(i).boxes) {
            const Box& box = *findBox(d(), boxName);
            std::string_view other;
            for (auto t : box.accepts)
                if (t != box.source && findTile(d(), t) && findTile(d(), t)->role == TileRole::Letter) {
                    other = t;
                    break;
                }
            if (other.empty()) continue;
            const std::string what = std::string(ex(i).character) + ": " + std::string(other) + " on " + std::string(boxName);
            w.h.app.menuClick(*lesson, "chosechar");
            lesson = &w.open(d().form, chooser());
            w.h.sound.played.clear();
            w.drop(*lesson, other, boxName);
            EXPECT_FALSE(c(boxName).enabled()) << what;
            EXPECT_EQ(c(boxName).picture(), c(other).picture()) << what;
            for (auto rest : ex(i).boxes)
                if (rest != boxName) dropSource(rest);
            ASSERT_TRUE(lesson->isLoaded()) << what;
            expectFinished(i, true);
            std::vector<std::string> sounds(ex(i).boxes.size(), "smc.wav");
            sounds.push_back("tada.wav");
            EXPECT_EQ(w.soundNames(), sounds) << what;
            for (auto tile : ex(i).hiddenOnDrag) EXPECT_FALSE(c(tile).visible()) << what << ": " << tile;
            EXPECT_EQ(c(other).visible(), !ex(i).hiddenOnDrag.contains(other)) << what;
            EXPECT_EQ(w.module.currentExercise, twoDigits(d().startExercise)) << what << ": drops leave the typing alone";
            EXPECT_EQ(label(startIndex()).caption(), marked(d().startExercise)) << what << ": and the labels";
        }
    }
}

// The lesson's records with another group's record and another letter's of the same exercise
// number after each: the lesson keeps its own in file order, and passes over the others.
TEST_P(PlayedLesson, KeepsTheRecordsOfItsLettersInFileOrderPassingOverOthers) {
    std::vector<std::string> records;
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        const std::string own = lessonRecord(d(), i);
        records.push_back(own);
        std::string otherGroup = own;
        otherGroup[0] = own[0] == '3' ? '2' : '3';
        std::string otherLetter = own;
        for (int n = 99; n > 0; --n)
            if (!d().letterNos.contains(twoDigits(n))) {
                otherLetter.replace(1, 2, twoDigits(n));
                break;
            }
        records.push_back(otherGroup);
        records.push_back(otherLetter);
    }
    w.h.app.menuClick(*lesson, "chosechar");
    w.writeRecords(records);
    lesson = &w.open(d().form, chooser());
    EXPECT_TRUE(w.h.boxes.asked.empty()) << w.lastMessage();
    EXPECT_EQ(w.module.exerciseCount, d().firstRow == 1 ? static_cast<int>(d().exercises.size()) : 0);
    for (std::size_t i = 0; i < d().exercises.size(); ++i)
        EXPECT_EQ(w.module.exerciseList[static_cast<std::size_t>(number(i))], lessonRecord(d(), i)) << ex(i).character;
    // The last exercise's row is the one its typing reads.
    const std::size_t last = d().exercises.size() - 1;
    choose(last);
    w.type(keys(last));
    expectFinished(last, false);
}

TEST_P(PlayedLesson, MenusAndTheFrameLeaveAndTheLessonStartsAfresh) {
    w.type(keys(startIndex()));
    if (d().exercises.size() > 1) dropSource(ex(d().exercises.size() - 1).boxes[0]);
    w.h.app.menuClick(*lesson, "chosechar");
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w.h.app.form(d().chooser).isVisible());
    lesson = &w.open(d().form, d().chooser);
    for (auto& b : d().boxes) EXPECT_TRUE(c(b.name).enabled()) << b.name;
    for (auto& t : d().tiles) EXPECT_TRUE(c(t.name).visible()) << t.name;
    EXPECT_EQ(label(startIndex()).caption(), marked(d().startExercise));
    EXPECT_EQ(w.module.currentExercise, twoDigits(d().startExercise));
    w.h.app.menuClick(*lesson, "chosegroup");
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w.h.app.form("Form58").isVisible());
    lesson = &w.open(d().form, chooser());
    w.h.app.closeByUser(*lesson);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w.h.app.form(d().chooser).isVisible()) << "closed through its frame, it shows its letter chooser";
    lesson = &w.open(d().form, chooser());
    w.h.app.menuClick(*lesson, "exit");
    EXPECT_TRUE(w.h.app.ended());
}

TEST_P(PlayedLesson, HintsOfEveryLetterTileAndNoneOfThePieces) {
    for (auto& t : d().tiles) {
        if (t.role != TileRole::Letter) continue;
        w.h.app.click(c(d().hintButton));
        EXPECT_EQ(hint().caption(), generalHint) << "after a hint the button starts over";
        w.pressRight(*lesson, t.name);
        EXPECT_FALSE(t.hint1.empty()) << t.name;
        EXPECT_EQ(hint().caption(), withGlyphs(t.hint1)) << t.name;
        EXPECT_EQ(hint().font().size, 10);
        if (d().hintSetup.hasSecondLine) {
            EXPECT_EQ(hint2().visible(), !t.hint2.empty()) << t.name;
            if (!t.hint2.empty()) {
                EXPECT_EQ(hint2().caption(), withGlyphs(t.hint2)) << t.name;
            }
        }
        for (auto shape : t.hintShapes) EXPECT_TRUE(c(shape).visible()) << shape;
        w.releaseRight(*lesson);
        EXPECT_EQ(hint().caption(), "");
        EXPECT_EQ(hint().font().size, 10) << "the hint size stays";
        if (d().hintSetup.hasSecondLine) {
            EXPECT_FALSE(hint2().visible());
        }
        for (auto shape : t.hintShapes) EXPECT_FALSE(c(shape).visible()) << shape;
        EXPECT_EQ(lesson->hintClickCount(), 0);
    }
    w.h.app.click(c(d().hintButton));
    w.h.app.click(c(d().hintButton));
    EXPECT_EQ(hint().caption(), "");
    for (auto& t : d().tiles) {
        if (t.role != TileRole::Piece) continue;
        w.pressRight(*lesson, t.name);
        EXPECT_EQ(hint().caption(), "") << "pieces have no hint: " << t.name;
        w.releaseRight(*lesson);
        EXPECT_EQ(lesson->hintClickCount(), 2) << "nor do they reset the count: " << t.name;
    }
    EXPECT_TRUE(w.soundNames().empty());
}

// A tile over a box shows whether the box would take it, and the drop does as the sign said;
// a filled box takes no further drop and shows no feedback.
TEST_P(PlayedLesson, FeedbackAndRefusedDropsFollowEachBoxsList) {
    for (auto& b : d().boxes) {
        for (auto& t : d().tiles) {
            w.h.app.drag(c(t.name), &c(b.name));
            const bool fits = b.accepts.contains(t.name);
            EXPECT_EQ(LessonWorld::pictureFile(c(b.name)), fits ? "happy2s.bmp" : "cross.bmp") << b.name << " " << t.name;
            w.h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
            EXPECT_EQ(c(b.name).picture(), nullptr) << "left without a drop: " << b.name;
        }
    }
    for (auto& b : d().boxes) {
        for (auto& t : d().tiles) {
            if (b.accepts.contains(t.name)) continue;
            w.h.sound.played.clear();
            w.drop(*lesson, t.name, b.name);
            EXPECT_EQ(w.soundNames(), (std::vector<std::string>{"mer.wav"})) << t.name << " on " << b.name;
            EXPECT_TRUE(c(b.name).enabled()) << t.name << " on " << b.name;
            EXPECT_EQ(c(b.name).picture(), nullptr) << t.name << " on " << b.name;
            EXPECT_FALSE(lesson->slotFilled(b.name)) << t.name << " on " << b.name;
        }
    }
    for (auto& t : d().tiles) EXPECT_TRUE(c(t.name).visible()) << t.name;
    EXPECT_TRUE(lesson->isLoaded());
    const Box& first = d().boxes[0];
    dropSource(first.name);
    const auto picture = c(first.name).picture();
    const auto sounds = w.soundNames();
    for (auto& t : d().tiles) {
        w.h.app.drag(c(t.name), &c(first.name));
        w.h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
        w.drop(*lesson, t.name, first.name);
    }
    EXPECT_EQ(c(first.name).picture(), picture);
    EXPECT_EQ(w.soundNames(), sounds);
}

// In typing mode Space only sounds and other keys than a to z (capitals, digits, punctuation) are
// ignored; a wrong letter is answered and the same letter is asked again.
TEST_P(PlayedLesson, SpaceOtherKeysAndWrongLetters) {
    const std::size_t i = startIndex();
    const char expected = keys(i)[0];
    w.type(' ');
    w.type(static_cast<char>(std::toupper(static_cast<unsigned char>(expected))));
    w.type("5;[");
    EXPECT_EQ(w.soundNames(), (std::vector<std::string>{"rmp.wav"}));
    EXPECT_TRUE(w.h.boxes.asked.empty()) << w.lastMessage();
    EXPECT_TRUE(c(ex(i).boxes[0]).enabled());
    EXPECT_EQ(w.module.codePosition, 1);
    w.type(expected == 'z' ? 'y' : 'z');
    EXPECT_EQ(w.lastMessage(), "輸入錯誤，請再試！");
    if (!d().wrongKeyTitle.empty()) {
        EXPECT_EQ(w.h.boxes.asked.back().title, d().wrongKeyTitle);
    }
    EXPECT_EQ(w.h.boxes.asked.back().icon, MsgIcon::Critical);
    EXPECT_EQ(w.module.codePosition, 1);
    for (auto& b : d().boxes) EXPECT_TRUE(c(b.name).enabled()) << b.name;
    w.type(expected);
    EXPECT_FALSE(c(ex(i).boxes[0]).enabled());
    for (auto& b : d().boxes)
        if (b.name != ex(i).boxes[0]) {
            EXPECT_TRUE(c(b.name).enabled()) << b.name;
        }
    // In number entry the space is a wrong first digit besides.
    w.f3();
    w.type(' ');
    EXPECT_EQ(w.lastMessage(), d().numberEntry.firstDigitMessage);
    EXPECT_EQ(w.soundNames().back(), "rmp.wav");
}

INSTANTIATE_TEST_SUITE_P(Lessons, PlayedLesson, ::testing::ValuesIn(everyLesson()),
                         [](const auto& info) { return std::string(info.param.data->form); });

// What the lesson files state of single lessons where lessons differ: the chooser option that
// opens each, the hint line at load, the menus and where a lesson ends.
struct Stated {
    const char* form;
    const char* option;              // "" where no option opens it
    const char* hintAtLoad = nullptr;  // nullptr: not stated here
    Color hintColor = 0;             // 0: not stated here
    const char* chosechar = nullptr;   // the letter-choice menu's caption
    const char* chosegroup = nullptr;  // the group-choice menu's caption
    const char* chosecharShows = nullptr;  // the window that menu shows
    const char* endsAt = nullptr;      // the window its finished lesson shows, typed or dropped
};

const Stated stated[] = {
    {.form = "Form2", .option = "Option2", .chosecharShows = "Form59"}, {.form = "Form3", .option = "Option3", .chosecharShows = "Form59"},
    {.form = "Form4", .option = "Option4", .chosecharShows = "Form59"}, {.form = "Form5", .option = "Option5", .chosecharShows = "Form59"},
    {.form = "Form6", .option = "Option6", .chosecharShows = "Form59"}, {.form = "Form7", .option = "Option7", .chosecharShows = "Form58", .endsAt = "Form59"},
    {.form = "Form8", .option = "Option1", .chosecharShows = "Form60"}, {.form = "Form9", .option = "Option2", .chosecharShows = "Form60"},
    {.form = "Form10", .option = "Option3", .chosecharShows = "Form60"},
    {.form = "Form11", .option = "Option4"}, {.form = "Form12", .option = "Option5"}, {.form = "Form13", .option = "Option6"}, {.form = "form14", .option = "Option7"}, {.form = "Form15", .option = "Option8"},
    {.form = "Form16", .option = "Option9", .hintAtLoad = "", .chosegroup = "組別選擇[&G]"},
    {.form = "Form17", .option = "Option10", .hintAtLoad = "", .chosegroup = "組別選擇[&G]"},
    {.form = "Form18", .option = "Option11", .hintAtLoad = "", .chosegroup = "組別選擇[&G]"},
    {.form = "Form19", .option = "Option12", .hintAtLoad = "提示", .chosegroup = "組別選擇[&S]"},
    {.form = "Form20", .option = "Option13", .hintAtLoad = ""}, {.form = "Form21", .option = "Option14", .hintAtLoad = "提示"}, {.form = "Form22", .option = "Option15", .hintAtLoad = ""}, {.form = "Form23", .option = "Option16", .hintAtLoad = ""},
    {.form = "Form24", .option = "Option17", .hintAtLoad = "", .chosechar = "字母選擇[&C]"},
    {.form = "Form25", .option = "Option18", .hintAtLoad = "提示", .chosechar = "字母選擇[&C]", .endsAt = "Form60"},
    {.form = "Form26", .option = "Option19", .hintAtLoad = "提示", .chosechar = "字母選擇[&c]"},
    {.form = "Form27", .option = "Option20", .hintAtLoad = "提示", .chosechar = "字母選擇[&C]"},
    {.form = "Form28", .option = "Option21", .hintAtLoad = "提示", .chosechar = "字母選擇[&C]"},
    {.form = "Form29", .option = "Option1"}, {.form = "Form30", .option = "Option2"}, {.form = "Form31", .option = "Option3"}, {.form = "Form32", .option = "Option4"},
    {.form = "Form33", .option = "Option5"}, {.form = "Form34", .option = "Option6"}, {.form = "Form35", .option = "Option7"}, {.form = "form36", .option = "Option8"}, {.form = "form37", .option = "Option9"},
    {.form = "Form38", .option = "Option10", .hintAtLoad = "", .hintColor = 0x07B114}, {.form = "Form39", .option = "Option11", .hintAtLoad = "", .hintColor = 0x07B114},
    {.form = "Form40", .option = "Option12", .hintAtLoad = "提示", .hintColor = 0x07B114}, {.form = "Form41", .option = "Option13", .hintAtLoad = "", .hintColor = 0x07B114},
    {.form = "Form42", .option = "Option14"}, {.form = "Form43", .option = "Option15"}, {.form = "Form44", .option = "Option16"}, {.form = "Form45", .option = "Option17"}, {.form = "Form46", .option = "Option18"},
    {.form = "Form47", .option = "Option19", .chosecharShows = "Form61"}, {.form = "Form48", .option = "Option20", .chosecharShows = "Form61"},
    {.form = "Form49", .option = "Option21", .chosecharShows = "Form61", .endsAt = "Form61"}, {.form = "Form50", .option = "Option22", .chosecharShows = "Form61"},
    {.form = "Form51", .option = "Option23", .chosecharShows = "Form61"}, {.form = "Form52", .option = "Option24", .chosecharShows = "Form61"},
    {.form = "Form53", .option = "Option25", .endsAt = "Form54"}, {.form = "Form54", .option = "", .endsAt = "Form61"},
    {.form = "Form55", .option = "Option26", .endsAt = "Form61"}, {.form = "Form56", .option = "Option27", .endsAt = "Form61"},
    {.form = "Form57", .option = "Option28", .endsAt = "Form61"},
};

TEST(LessonsAsStated, OptionsHintsMenusAndEnds) {
    EXPECT_EQ(std::size(stated) + 1, allLessons().size()) << "every lesson but the first, which has its own tests";
    LessonWorld w;  // one run: each lesson is opened, looked at and closed
    w.writeRecords(everyRecord());
    for (const Stated& s : stated) {
        const LessonData* d = findLesson(s.form);
        ASSERT_NE(d, nullptr) << s.form;
        EXPECT_EQ(optionOf(*d), s.option) << s.form;
        if (s.endsAt) {
            EXPECT_EQ(d->finishByTyping, s.endsAt) << s.form;
            EXPECT_TRUE(d->finishByDrag.empty() || d->finishByDrag == s.endsAt) << s.form;
        }
        if (s.chosecharShows) {
            EXPECT_EQ(d->chooser, s.chosecharShows) << s.form;
        }
        if (s.chosechar) {
            EXPECT_EQ(d->menus.chosechar, s.chosechar) << s.form;
        }
        if (s.chosegroup) {
            EXPECT_EQ(d->menus.chosegroup, s.chosegroup) << s.form;
        }
        if (!s.hintAtLoad && !s.hintColor) continue;
        auto& l = w.open(d->form, letterChooserOf(*d));
        Control& hint = l.get(d->hintLabel.name, d->hintLabel.index);
        if (s.hintAtLoad) {
            EXPECT_EQ(hint.caption(), s.hintAtLoad) << s.form;
        }
        if (s.hintColor) {
            EXPECT_EQ(hint.foreColor(), s.hintColor) << s.form;
        }
        w.h.app.dispatch([&] { l.unload(); });
    }
}

// The group, letter and exercise numbers that start the records of lessons of several letters.
TEST(LessonsAsStated, RecordsOfLessonsOfSeveralLetters) {
    struct Row {
        const char* form;
        std::size_t exercise;
        const char* start;  // group, letter number, exercise number
    };
    const Row rows[] = {
        {"Form5", 2, "10603"},  {"Form5", 3, "10704"},  {"Form13", 0, "20801"}, {"Form13", 2, "20903"},
        {"Form35", 0, "30701"}, {"Form35", 1, "30802"}, {"Form35", 2, "30803"}, {"Form35", 3, "30904"},
    };
    for (const Row& r : rows) {
        const LessonData* d = findLesson(r.form);
        ASSERT_NE(d, nullptr) << r.form;
        EXPECT_EQ(lessonRecord(*d, r.exercise).substr(0, 5), r.start) << r.form << " " << r.exercise;
    }
}

// Lessons whose tables name no window for drops still end when dropped full (the generic
// play-through above ends them at their typing target); only these two say so.
TEST(LessonsAsStated, LessonsWithoutADragTarget) {
    std::vector<std::string> none;
    for (const LessonData* l : allLessons())
        if (l->noDragTarget) {
            none.emplace_back(l->form);
            EXPECT_TRUE(l->finishByDrag.empty()) << l->form;
        }
    EXPECT_EQ(none, (std::vector<std::string>{"Form25", "Form49"}));
}

// Lessons whose piece boxes take their own piece alone and whose letter boxes take every letter
// tile: a letter tile stays where it is and fills every letter box in turn.
TEST(LessonsAsStated, PieceBoxesTakeTheirOwnPieceAndLetterBoxesEveryLetterTile) {
    LessonWorld w;
    w.writeRecords(everyRecord());
    for (const char* form : {"Form20", "Form21", "Form22", "Form23", "Form53", "Form54", "Form55", "Form56", "Form57"}) {
        const LessonData& d = *findLesson(form);
        std::vector<std::string> letters;
        for (auto& t : d.tiles)
            if (t.role == TileRole::Letter) letters.emplace_back(t.name);
        auto letterBox = [&](const Box& b) { return findTile(d, b.source)->role == TileRole::Letter; };
        for (auto& b : d.boxes) {
            for (auto& t : d.tiles) {
                const bool fits = letterBox(b) ? t.role == TileRole::Letter : t.name == b.source;
                EXPECT_EQ(b.accepts.contains(t.name), fits) << form << " " << b.name << " " << t.name;
            }
        }
        auto& l = w.open(d.form, letterChooserOf(d));
        for (auto& b : d.boxes)
            if (letterBox(b)) w.drop(l, letters.back(), b.name);
        for (auto& b : d.boxes) EXPECT_EQ(l.get(b.name).enabled(), !letterBox(b)) << form << " " << b.name;
        w.h.app.dispatch([&] { l.unload(); });
    }
}

}  // namespace
